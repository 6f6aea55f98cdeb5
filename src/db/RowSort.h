// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the rows of a list: all of them, or only the selected ones among the places they hold.
#pragma once

#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

enum class ProgramSortKey {
  Name,         // case-insensitive
  ServiceId,
  Transponder,  // satellite in list order, then the transponder's frequency
};

// Each sort is stable and puts the records of `rows` (in list order) into the places those rows
// hold, in key order; records elsewhere stay. Returns whether anything moved (then Modified is
// set).
bool SortPrograms(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& rows,
                  ProgramSortKey key);
bool SortTranspondersByFrequency(ChannelDatabase& db, const std::vector<TransponderNode>& rows);
// West to east: 180.0° W first, 180.0° E last.
bool SortSatellitesByPosition(ChannelDatabase& db, const std::vector<SatelliteNode>& rows);

}  // namespace tivane
