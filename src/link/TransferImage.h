// SPDX-License-Identifier: GPL-3.0-or-later
// The database image that the upload sends: the current image with layout version 0.
#pragma once

#include <cstdint>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane::link {

// Header and body: satellite and transponder copies carry `Spare` 0xFF, programs go out
// unchanged, TV before radio. The database itself is not changed.
std::vector<uint8_t> BuildTransferImage(const ChannelDatabase& database);

// The database as the receiver gets it from `database` (normalised by the upload): what reading
// it back must give.
ChannelDatabase AsSentToReceiver(const ChannelDatabase& database);

}  // namespace tivane::link
