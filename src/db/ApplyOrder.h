// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the programs into the order of another list (after an import or a download).
#pragma once

#include <string>

#include "db/ChannelDatabase.h"

namespace tivane {

// How many programs each rule matched; the rest kept their order after the matched ones.
struct OrderSummary {
  int byStreamIds = 0;    // service id with transport stream and network id
  int byTransponder = 0;  // service id on the same transponder (SameCarrier)
  int byName = 0;         // case-insensitive name
  int unmatched = 0;

  int Matched() const { return byStreamIds + byTransponder + byName; }
};

// Moves the TV and radio programs of `db` into the order of those of `reference`. Each program
// is matched to at most one reference program, by the first rule that finds an unused one:
// service id, stream and network id where both transponders carry non-zero ids; then service id
// on the same transponder by `SameCarrier` (the nearest); then the name. Matched programs take
// the reference's order; unmatched ones follow in their own order. Sets Modified when the order
// changed.
OrderSummary ApplyOrder(ChannelDatabase& db, const ChannelDatabase& reference);

// The summary as the window and the command line report it.
std::string OrderSummaryText(const OrderSummary& summary);

}  // namespace tivane
