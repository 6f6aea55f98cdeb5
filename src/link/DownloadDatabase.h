// SPDX-License-Identifier: GPL-3.0-or-later
// From DVB: replaces the channel database with the one stored in the receiver.
#pragma once

#include "db/ChannelDatabase.h"
#include "link/TransferContext.h"

namespace tivane::link {

// Asks for a connection, receives the version, the header and the blocks, checks the body and
// only then replaces the database (a failed download leaves it as it was). Code 0 when the
// body was verified and loaded, 1 otherwise.
TransferResult DownloadDatabase(TransferContext& context, ChannelDatabase& database);

}  // namespace tivane::link
