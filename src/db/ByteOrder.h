// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian reads and writes and bit-field access over raw bytes.
#pragma once

#include <cstdint>

namespace tivane {

inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void WriteLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

inline void WriteLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// The `width` bits of `word` starting at bit `shift` (bit 0 is the least significant).
constexpr uint32_t GetBits(uint32_t word, int shift, int width) {
  return (word >> shift) & ((1u << width) - 1u);
}

// `word` with its `width` bits at `shift` replaced by the low bits of `value`.
constexpr uint32_t SetBits(uint32_t word, int shift, int width, uint32_t value) {
  const uint32_t mask = ((1u << width) - 1u) << shift;
  return (word & ~mask) | ((value << shift) & mask);
}

}  // namespace tivane
