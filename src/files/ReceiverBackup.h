// SPDX-License-Identifier: GPL-3.0-or-later
// A receiver's own list kept among the backups before an upload replaces it.
#pragma once

#include <string>

#include "db/ChannelDatabase.h"

namespace tivane {

// The name the backups of the receiver on `portLabel` carry, e.g. "receiver-ttyUSB0.DBM".
std::string ReceiverBackupName(const std::string& portLabel);

// Saves `list` as a DBM file among the backups under that name, the newest kept as for any file.
// `path` is where it went; false, with the reason in `why`, when it could not be saved.
[[nodiscard]] bool SaveReceiverBackup(ChannelDatabase list, const std::string& portLabel,
                                      std::string& path, std::string& why);

}  // namespace tivane
