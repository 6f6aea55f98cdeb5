// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the findings of a list check, as check prints them and upload refuses with them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/Console.h"
#include "db/ListCheck.h"

namespace tivane::cli {

// One line per finding (at most `limit`, then how many more), then the summary line.
void PrintFindings(const CheckReport& report, std::FILE* out, size_t limit = SIZE_MAX);

// The report as one JSON document: the file, the counts, what --fix removed (when it ran) and
// every finding with its severity, list, row (from 1; null for a whole list), name, field and
// text.
std::string FindingsJson(const CheckReport& report, const std::string& path,
                         const std::optional<std::string>& repaired);

// Checks the list `path` gave before it is sent. With errors and without `force`: says so on
// stderr with the first findings and returns true (nothing may be sent); with `force` it says
// the list goes anyway.
[[nodiscard]] bool RefusedForErrors(const ChannelDatabase& db, const std::string& path,
                                    bool force, const Console& io);

}  // namespace tivane::cli
