// SPDX-License-Identifier: GPL-3.0-or-later
// Updating the transponders of the data from a newer list, keeping the customer's work: the
// change list (new, changed, gone) by the rule the imports match transponders with, and applying
// the chosen changes without touching a program's place, favourites, lock or skip.
#pragma once

#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

struct TransponderChange {
  enum class Kind { New, Changed, Gone };
  Kind kind = Kind::New;
  int position = 0;             // the satellite's orbital position (tenths of a degree)
  std::string satellite;        // its name in the data (UTF-8)
  uint8_t satId = 0;            // its SatID in the data
  TransponderRecord current;    // Changed, Gone: the data's record
  TransponderRecord newer;      // New, Changed: the newer list's record
  int programs = 0;             // Changed, Gone: programs on the data's transponder
  bool apply = false;           // ticked: new and changed are, gone is not
};

struct UpdatePlan {
  std::vector<TransponderChange> changes;  // by satellite in the data's order; new, changed, gone
  std::vector<int> unknownPositions;       // satellites of the newer list the data does not hold
};

// The changes the newer list brings to the satellites at `positions` (every satellite of the
// newer list when empty), each found again in the data by its orbital position and band.
[[nodiscard]] UpdatePlan PlanTransponderUpdate(const ChannelDatabase& db,
                                               const ChannelDatabase& newer,
                                               const std::vector<int>& positions = {});

struct UpdateResult {
  int added = 0;
  int changed = 0;
  int removed = 0;
  std::vector<std::string> removedPrograms;  // the names (UTF-8) of the programs removed with
  bool limitReached = false;                 // no free TpID was left for a new transponder
  // "3 transponders added, 2 changed, 1 removed with 4 programs".
  std::string Describe() const;
};

// Applies the ticked changes: a changed transponder keeps its record and TpID (its programs stay
// linked) and takes the newer frequency, symbol rate and polarisation; a new one goes after the
// last transponder of its satellite; a gone one goes with its programs. Nothing else changes.
UpdateResult ApplyTransponderUpdate(ChannelDatabase& db, const UpdatePlan& plan);

// "new: 19.2E Astra: 10729 V22000", "changed: ...: 11494 H22000 -> 11493 H22000",
// "gone: ...: 12692 H22000 (4 programs)".
std::string DescribeChange(const TransponderChange& change);

}  // namespace tivane
