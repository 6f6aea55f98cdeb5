// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the loaded data into one DBM file, as convert and reorder end.
#pragma once

#include <cstdio>
#include <string>

#include "cli/Console.h"
#include "cli/InputLoader.h"
#include "files/Backups.h"
#include "files/DbmSave.h"

namespace tivane::cli {

// True (with a line on stderr) when the data came from a programs-only image: a DBM file keeps a
// program only under its transponder, so the save would drop every one.
bool RefusedProgramsOnly(const LoadedData& data, const Console& io);

// "OUT: message (detail)" on stderr for a save that did not write; a detail that only repeats
// the message (a refused backup carries its reason as the message) is said once.
void PrintSaveFailure(const Console& io, const std::string& out, const DbmSaveResult& r);

// Saves `data` into `out` as Save does (with the loaded template, if any; keeping a copy of the
// old file unless `backup` is Skip), or writes the file to `io.out` for "-", and warns about
// records that did not fit. Returns the exit status.
int WriteDbmOutput(const std::string& out, LoadedData& data, const Console& io, Backup backup);

}  // namespace tivane::cli
