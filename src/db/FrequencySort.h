// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's order of one satellite's transponders by frequency, as a save writes them.
#pragma once

#include <vector>

#include "db/TransponderRecord.h"

namespace tivane {

using TransponderSpan = std::vector<TransponderRecord>::iterator;

// The receiver's exchange sort by signed frequency: each position in turn swaps with every later
// record of a strictly smaller frequency. Not stable (equal frequencies may change places) and
// quadratic.
void ExchangeSortByFrequency(TransponderSpan first, TransponderSpan last);

// Gives exactly the order of ExchangeSortByFrequency, equal frequencies included: the
// frequencies in ascending order, and the records of each frequency in the order the exchange
// sort's moves leave them, worked out from where the lower frequencies are listed. O(n log n)
// plus, for each frequency that c records share, c * c steps (c is 2 for the usual pair of
// polarisations).
void SortByFrequency(TransponderSpan first, TransponderSpan last);

}  // namespace tivane
