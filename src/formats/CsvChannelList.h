// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet as CSV for a spreadsheet (RFC 4180, UTF-8, one row a program, identity
// columns first), and the rows of such a file read back as edits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/SheetEdits.h"
#include "formats/ChannelList.h"
#include "formats/ChannelSheet.h"

namespace tivane {

// The header and one row a program: TV programs, then radio programs, each in list order.
[[nodiscard]] std::string ChannelListCsv(const ChannelSheet& sheet);

struct SheetEditsRead {
  std::vector<SheetEdit> edits;
  std::vector<SheetProgram> programs;  // the same rows with their PIDs and satellite names
  std::vector<SheetProblem> problems;  // rows skipped while reading, with the reason
  std::string error;  // why the file is not such a sheet at all (empty when it is)
};

// The rows of a sheet that ChannelListCsv wrote and a spreadsheet may have changed: columns are
// found by their header (any order, any letter case; unknown columns are ignored). A row with a
// value that cannot be read, or a favourite group above 8, is reported and skipped.
[[nodiscard]] SheetEditsRead ReadSheetEdits(std::string_view text);

struct SheetApplied {
  std::string error;  // why the text is not a sheet (nothing changed)
  SheetEditSummary summary;
};

// Reads the sheet and applies its rows to `db` (see ApplySheetEdits).
[[nodiscard]] SheetApplied ApplyChannelSheet(ChannelDatabase& db, std::string_view text,
                                             const SheetTake& take);

// The sheet as a channel list to import: one satellite per position, the transponders of its
// rows, and a service per row (an import of a sheet is a list like any other).
[[nodiscard]] ChannelListRead ReadChannelSheet(std::string_view text);

// Whether `text` starts with the header ChannelListCsv writes (position, frequency,
// polarisation, service id).
[[nodiscard]] bool LooksLikeChannelSheet(std::string_view text);

}  // namespace tivane
