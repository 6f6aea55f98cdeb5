// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ByteSum.h"

#include <cstring>

namespace tivane {

uint32_t ByteSum(const uint8_t* data, size_t size, uint32_t sum) {
  // Eight bytes at a time: the even and the odd bytes of a word are added into four 16-bit
  // lanes each, which cannot overflow within a block of 128 words (128 x 2 x 255 < 65536).
  constexpr uint64_t kLowBytes = 0x00FF00FF00FF00FFull;
  constexpr size_t kWordsPerBlock = 128;
  size_t i = 0;
  while (size - i >= 8) {
    uint64_t lanes = 0;
    for (size_t w = 0; w < kWordsPerBlock && size - i >= 8; ++w, i += 8) {
      uint64_t word;
      std::memcpy(&word, data + i, 8);
      lanes += (word & kLowBytes) + ((word >> 8) & kLowBytes);
    }
    // Fold the four 16-bit lanes.
    lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
    sum += static_cast<uint32_t>(lanes) + static_cast<uint32_t>(lanes >> 32);
  }
  for (; i < size; ++i) sum += data[i];
  return sum;
}

}  // namespace tivane
