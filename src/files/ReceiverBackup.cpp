// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReceiverBackup.h"

#include <algorithm>

#include "files/Backups.h"

namespace tivane {

std::string ReceiverBackupName(const std::string& portLabel) {
  std::string name = portLabel;
  if (name.rfind("/dev/", 0) == 0) name.erase(0, 5);
  std::replace(name.begin(), name.end(), '/', '-');
  name.erase(0, name.find_first_not_of('-'));
  return "receiver-" + name + ".bin";
}

std::optional<std::string> ReceiverBackupPort(const std::string& fileName) {
  const std::string prefix = "receiver-";
  const std::string suffix = ".bin";
  if (fileName.size() <= prefix.size() + suffix.size() || fileName.rfind(prefix, 0) != 0 ||
      fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return std::nullopt;
  }
  return fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
}

bool SaveReceiverBackup(const std::vector<uint8_t>& image, const std::string& portLabel,
                        std::string& path, std::string& why) {
  path = AddBackupCopy(DefaultBackupFolder(), ReceiverBackupName(portLabel), image, SystemClock(),
                       &why);
  return !path.empty();
}

}  // namespace tivane
