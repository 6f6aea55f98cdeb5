// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReceiverBackup.h"

#include <algorithm>

#include "files/Backups.h"

namespace tivane {

// Names a receiver's backup after its port and files the image in the default backup folder, where
// an empty path means failure.
std::string ReceiverBackupName(const std::string& portLabel) {
  std::string name = portLabel;
  if (name.rfind("/dev/", 0) == 0) name.erase(0, 5);
  std::replace(name.begin(), name.end(), '/', '-');
  // Leading dashes go, so "/dev/serial/a" gives "receiver-serial-a.bin"; a name of dashes only
  // becomes empty.
  name.erase(0, name.find_first_not_of('-'));
  return "receiver-" + name + ".bin";
}

bool SaveReceiverBackup(const std::vector<uint8_t>& image, const std::string& portLabel,
                        std::string& path, std::string& why) {
  path = AddBackupCopy(DefaultBackupFolder(), ReceiverBackupName(portLabel), image, SystemClock(),
                       &why);
  return !path.empty();
}

}  // namespace tivane
