// SPDX-License-Identifier: GPL-3.0-or-later
// A small database for the channel-sheet tests: two satellites (19.2E, 13.0E), three
// transponders, four TV programs and one radio program, with flags and favourites set.
#pragma once

#include "db/ChannelDatabase.h"

namespace tivane::testing {

ChannelDatabase SheetDatabase();

}  // namespace tivane::testing
