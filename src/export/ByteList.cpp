// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ByteList.h"

namespace tivane {

// Appends five characters per byte; entered with `counter` at 16, it puts CR LF before the first
// entry.
void WriteByteList(std::string& out, const uint8_t* bytes, size_t length, int& counter) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < length; ++i) {
    if (counter != 0 && counter % 16 == 0) out += "\r\n";
    // No terminating null, so sizeof is exactly five.
    const char entry[] = {'0', 'x', kHex[bytes[i] >> 4], kHex[bytes[i] & 0xF], ','};
    out.append(entry, sizeof entry);
    ++counter;
  }
}

}  // namespace tivane
