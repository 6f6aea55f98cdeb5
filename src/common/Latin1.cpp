// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Latin1.h"

namespace tivane {

// Copies ASCII bytes as they are and widens each other byte to a two-byte sequence.
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char c : latin1) {
    // Where char is signed, bytes from 0x80 up would be negative and pass as ASCII.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // 0xE9 becomes 0xC3, then 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace tivane
