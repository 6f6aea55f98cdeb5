// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the loaded data into one DBM file, as convert and reorder end.
#pragma once

#include <cstdio>
#include <string>

#include "cli/InputLoader.h"

namespace tivane::cli {

// True (with a line on `err`) when the data came from a programs-only image: a DBM file keeps a
// program only under its transponder, so the save would drop every one.
bool RefusedProgramsOnly(const LoadedData& data, std::FILE* err);

// Saves `data` into `out` as Save does (with the loaded template, if any) and warns on `err`
// about records that did not fit. Returns the exit status.
int WriteDbmOutput(const std::string& out, LoadedData& data, std::FILE* err);

}  // namespace tivane::cli
