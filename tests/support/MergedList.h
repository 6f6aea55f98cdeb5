// SPDX-License-Identifier: GPL-3.0-or-later
// A channel list read by a test, merged into an empty database as an import does.
#pragma once

#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"

namespace tivane::testing {

// The database an import of `list` into nothing gives, DVB-S2 included when asked for.
ChannelDatabase MergedList(const ChannelList& list, bool includeDvbS2);

}  // namespace tivane::testing
