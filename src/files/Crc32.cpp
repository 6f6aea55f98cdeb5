// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Crc32.h"

namespace tivane {

// Turns the polynomial into a 256-entry lookup table on first use, so that the CRC loop handles a
// whole byte per step instead of eight single bits.
const std::array<uint32_t, 256>& Crc32Mpeg2Table() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i << 24;
      for (int bit = 0; bit < 8; ++bit) {
        c = (c & 0x80000000u) ? (c << 1) ^ kCrc32Mpeg2Polynomial : c << 1;
      }
      t[i] = c;
    }
    return t;
  }();
  return table;
}

uint32_t Crc32Mpeg2(const uint8_t* data, size_t size, uint32_t crc) {
  const std::array<uint32_t, 256>& table = Crc32Mpeg2Table();
  for (size_t i = 0; i < size; ++i) {
    // The top byte of crc picks the entry; the shift then drops it.
    crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
  }
  return crc;
}

}  // namespace tivane
