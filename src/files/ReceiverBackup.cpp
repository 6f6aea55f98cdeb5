// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReceiverBackup.h"

#include <algorithm>

#include "files/Backups.h"
#include "files/DbmSave.h"

namespace tivane {

std::string ReceiverBackupName(const std::string& portLabel) {
  std::string name = portLabel;
  if (name.rfind("/dev/", 0) == 0) name.erase(0, 5);
  std::replace(name.begin(), name.end(), '/', '-');
  name.erase(0, name.find_first_not_of('-'));
  return "receiver-" + name + ".DBM";
}

bool SaveReceiverBackup(ChannelDatabase list, const std::string& portLabel, std::string& path,
                        std::string& why) {
  const std::string folder = DefaultBackupFolder();
  const std::string name = ReceiverBackupName(portLabel);
  path = NewBackupPath(folder, name, SystemClock(), &why);
  if (path.empty()) return false;
  const DbmSaveResult saved = SaveDbmFile(path, list, nullptr);
  if (!saved.written) {
    why = saved.detail.empty() ? saved.message : saved.detail;
    return false;
  }
  PruneBackups(folder, name);
  return true;
}

}  // namespace tivane
