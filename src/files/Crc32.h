// SPDX-License-Identifier: GPL-3.0-or-later
// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first, no reflection, initial value
// 0xFFFFFFFF, no final inversion. Used for the programs image's data CRC.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tivane {

constexpr uint32_t kCrc32Mpeg2Polynomial = 0x04C11DB7;
constexpr uint32_t kCrc32Mpeg2Initial = 0xFFFFFFFF;

// The 256-entry table, built once from the polynomial.
const std::array<uint32_t, 256>& Crc32Mpeg2Table();

// The CRC of `size` bytes, continuing from `crc` (pass a previous result to go on).
[[nodiscard]] uint32_t Crc32Mpeg2(const uint8_t* data, size_t size,
                                  uint32_t crc = kCrc32Mpeg2Initial);

}  // namespace tivane
