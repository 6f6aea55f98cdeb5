// SPDX-License-Identifier: GPL-3.0-or-later
// From DVB: replaces the channel database with the one stored in the receiver.
#pragma once

#include <cstdint>
#include <vector>

#include "db/ChannelDatabase.h"
#include "link/TransferContext.h"

namespace tivane::link {

// Asks for a connection, receives the version, the header and the blocks and checks the body
// against the header's checksum. `image` then holds every byte the receiver sent (header and
// body), and is left empty on a failure. Code 0 when the body was verified, 1 otherwise.
TransferResult ReceiveDatabaseImage(TransferContext& context, std::vector<uint8_t>& image);

// Receives the image and only then replaces the database (a failed download leaves it as it
// was). Code 0 when the body was verified and loaded, 1 otherwise.
TransferResult DownloadDatabase(TransferContext& context, ChannelDatabase& database);

}  // namespace tivane::link
