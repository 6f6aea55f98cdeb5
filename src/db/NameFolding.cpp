// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameFolding.h"

namespace tivane {

std::string FoldedName(const std::string& stored) {
  const bool latin1 = stored.empty() || static_cast<unsigned char>(stored[0]) >= 0x20;
  std::string folded = stored;
  for (char& c : folded) {
    const auto byte = static_cast<unsigned char>(c);
    const bool asciiCapital = byte >= 'A' && byte <= 'Z';
    const bool latin1Capital = latin1 && byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
    if (asciiCapital || latin1Capital) c = static_cast<char>(byte + 0x20);
  }
  return folded;
}

}  // namespace tivane
