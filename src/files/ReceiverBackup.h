// SPDX-License-Identifier: GPL-3.0-or-later
// A receiver's own database kept among the backups before an upload replaces it: the image as
// the receiver sent it, every byte, so that sending it back gives the receiver its list again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tivane {

// The name the backups of the receiver on `portLabel` carry, e.g. "receiver-ttyUSB0.bin".
std::string ReceiverBackupName(const std::string& portLabel);

// Saves the downloaded `image` (header and body) among the backups under that name, the newest
// kept as for any file. `path` is where it went; false, with the reason in `why`, when it could
// not be saved.
[[nodiscard]] bool SaveReceiverBackup(const std::vector<uint8_t>& image,
                                      const std::string& portLabel, std::string& path,
                                      std::string& why);

}  // namespace tivane
