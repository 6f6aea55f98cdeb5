// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WorkingFolder.h"

#include <unistd.h>

#include <climits>

namespace tivane {

// Asks getcwd for the path; any failure, even a path longer than PATH_MAX, gives ".".
std::string CurrentWorkingFolder() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

}  // namespace tivane
