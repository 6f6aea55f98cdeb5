// SPDX-License-Identifier: GPL-3.0-or-later
// To DVB: copies the whole channel database into the receiver.
#pragma once

#include "db/ChannelDatabase.h"
#include "link/TransferContext.h"

namespace tivane::link {

// Makes the database consistent, then greets, shakes hands, announces the software type and
// sends the header and the blocks. Code 0 once the header exchange was reached, 1 before.
TransferResult UploadDatabase(TransferContext& context, ChannelDatabase& database);

}  // namespace tivane::link
