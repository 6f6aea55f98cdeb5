// SPDX-License-Identifier: GPL-3.0-or-later
// The repairs of a checked list that lose nothing the person made: records that no longer link
// up, and records that repeat an earlier one exactly.
#pragma once

#include <string>

#include "db/ChannelDatabase.h"

namespace tivane {

struct RepairResult {
  int orphanTransponders = 0;     // transponders whose satellite is missing
  int orphanPrograms = 0;         // programs whose transponder or satellite is missing
  int duplicateTransponders = 0;  // transponders that repeated an earlier one
  int duplicatePrograms = 0;      // programs that repeated an earlier one

  bool Changed() const {
    return orphanTransponders + orphanPrograms + duplicateTransponders + duplicatePrograms > 0;
  }
  // "Removed 2 programs whose transponder or satellite is missing, 1 repeated program.", or
  // that nothing could be repaired.
  std::string Describe() const;
};

// Removes, in this order: every transponder equal in all bytes but its TpID to an earlier one
// of its list (its programs move to that one), every transponder whose satellite is missing,
// every program whose transponder or that transponder's satellite is missing, and every program
// equal in all bytes to an earlier one of its list. The first of each stays where it was; the
// data is marked modified when anything changed. A programs-only image keeps its programs.
RepairResult RepairList(ChannelDatabase& db);

}  // namespace tivane
