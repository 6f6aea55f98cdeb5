// SPDX-License-Identifier: GPL-3.0-or-later
// The sum of bytes taken as unsigned values, modulo 2^32: the checksum of images and DBM files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tivane {

// The sum of the bytes, each 0-255, modulo 2^32, added to `sum`.
[[nodiscard]] uint32_t ByteSum(const uint8_t* data, size_t size, uint32_t sum = 0);

}  // namespace tivane
