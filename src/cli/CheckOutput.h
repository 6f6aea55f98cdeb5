// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the findings of a list check, as check prints them and upload refuses with them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "db/ListCheck.h"

namespace tivane::cli {

// One line per finding (at most `limit`, then how many more), then the summary line.
void PrintFindings(const CheckReport& report, std::FILE* out, size_t limit = SIZE_MAX);

// Checks the list `path` gave before it is sent. With errors and without `force`: says so on
// `err` with the first findings and returns true (nothing may be sent); with `force` it says
// the list goes anyway.
[[nodiscard]] bool RefusedForErrors(const ChannelDatabase& db, const std::string& path,
                                    bool force, std::FILE* err);

}  // namespace tivane::cli
