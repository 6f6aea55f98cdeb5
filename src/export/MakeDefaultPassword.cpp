// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MakeDefaultPassword.h"

#include <cstdlib>

namespace tivane {

// Reads the environment anew on each call, so a changed value counts from the next check on.
std::string MakeDefaultPassword() {
  const char* value = std::getenv(kMakeDefaultPasswordVariable);
  return value != nullptr && *value != '\0' ? value : kDefaultMakeDefaultPassword;
}

bool IsMakeDefaultPassword(std::string_view entered) { return entered == MakeDefaultPassword(); }

}  // namespace tivane
