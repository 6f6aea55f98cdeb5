// SPDX-License-Identifier: GPL-3.0-or-later
// Upgrade SW: sends a receiver software file to the receiver's loader in acknowledged frames.
#pragma once

#include "link/TransferContext.h"

namespace tivane::link {

// Asks for the file, waits for the loader's greeting and sends the file: code -1 when the file
// dialog was cancelled, 1 when the file cannot be read or a frame was not acknowledged, 0
// otherwise (also when no greeting came).
TransferResult UpgradeSoftware(TransferContext& context);

}  // namespace tivane::link
