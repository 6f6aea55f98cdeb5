// SPDX-License-Identifier: GPL-3.0-or-later
// Edits made to the channel sheet in a spreadsheet, taken back: each row names its program by
// identity (orbital position, the transponder's frequency and polarisation, the service id),
// never by row number or name, and brings its place and, when asked, its name, flags and
// favourite groups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

struct SheetEdit {
  int line = 0;  // where the row stands in its file, for the report
  int position = 0;  // tenths of a degree, west negative
  uint32_t frequencyKHz = 0;
  uint32_t polarisation = 0;
  std::optional<uint32_t> symbolRate;  // kS/s, when the row has it
  uint16_t serviceId = 0;
  ProgramListKind list = ProgramListKind::Tv;
  std::optional<std::string> name;  // UTF-8
  std::optional<bool> lock;
  std::optional<bool> skip;
  std::optional<bool> scrambled;
  std::optional<uint8_t> favourites;  // bit 0 is group 1
};

// What the rows are taken for besides their order.
struct SheetTake {
  bool names = false;
  bool flags = false;       // lock, skip, scrambled
  bool favourites = false;
};

struct SheetProblem {
  int line = 0;
  std::string reason;
};

struct SheetEditSummary {
  int rows = 0;
  int reordered = 0;  // programs moved: the fewest moves that give the new order
  int renamed = 0;
  int flagged = 0;    // programs whose lock, skip or scrambled flag changed
  int favourites = 0; // programs whose favourite groups changed
  std::vector<SheetProblem> problems;  // rows skipped, with the reason

  bool Changed() const { return reordered + renamed + flagged + favourites > 0; }
};

// Applies the rows: matched programs take the rows' order within their list (unmatched ones
// follow in their own order) and, as `take` asks, the rows' names, flags and favourites. A row
// that matches no program, matches two, names a program an earlier row took, or carries a value
// the program cannot hold is skipped and reported; nothing else changes. Sets Modified when
// anything changed. `problems` already found while reading the rows are kept in the summary.
SheetEditSummary ApplySheetEdits(ChannelDatabase& db, const std::vector<SheetEdit>& edits,
                                 const SheetTake& take, std::vector<SheetProblem> problems = {});

// "rows 12: 1 reordered, 3 renamed, 0 flagged, 0 favourites changed, 1 skipped" and a line per
// skipped row ("line 7: ...").
std::string SheetEditSummaryText(const SheetEditSummary& summary);

}  // namespace tivane
