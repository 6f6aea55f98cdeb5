// The database image that the upload sends: the current image with layout version 0.
#pragma once

#include <cstdint>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane::link {

// Header and body: satellite and transponder copies carry `Spare` 0xFF, programs go out
// unchanged, TV before radio. The database itself is not changed.
std::vector<uint8_t> BuildTransferImage(const ChannelDatabase& database);

}  // namespace tivane::link
