// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO 8859 parts a receiver name selects with a DVB character-table byte (0x01-0x0B).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tivane {

constexpr size_t kDvbCharsetCount = 10;

struct DvbCharset {
  uint8_t tableByte;                   // the name's first byte that selects this part
  int part;                            // N of ISO 8859-N
  std::array<char32_t, 96> upperHalf;  // the characters of bytes 0xA0-0xFF; 0: undefined
};

// Every part, in the order of their table bytes.
const std::array<DvbCharset, kDvbCharsetCount>& DvbCharsets();

}  // namespace tivane
