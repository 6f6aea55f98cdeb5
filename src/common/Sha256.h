// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4) of a block of bytes, for naming exactly what a transfer moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tivane {

// The digest of `size` bytes at `data` as 64 lowercase hexadecimal digits.
std::string Sha256Hex(const uint8_t* data, size_t size);

}  // namespace tivane
