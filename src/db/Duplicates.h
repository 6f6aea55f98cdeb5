// SPDX-License-Identifier: GPL-3.0-or-later
// Finding programs and transponders that are in a list twice.
#pragma once

#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

// Indexes into `rows` of every program with the service id and TpID of an earlier row (all but
// the first of each group), ascending.
std::vector<int> DuplicateProgramRows(const std::vector<ProgramNode>& rows);

// Indexes into `rows` of every transponder within 2 MHz of an earlier row of the same satellite
// with the same polarisation, ascending.
std::vector<int> DuplicateTransponderRows(const std::vector<TransponderNode>& rows);

}  // namespace tivane
