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

// Gives exactly the order of ExchangeSortByFrequency. When all frequencies differ, that order is
// the only ascending one and a quick sort gives it; records already in ascending order are never
// swapped; only the rest runs the exchange sort.
void SortByFrequency(TransponderSpan first, TransponderSpan last);

}  // namespace tivane
