// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmLayout.h"

#include "files/ByteSum.h"

namespace tivane {

// Seeds ByteSum with 0x55, so zero bytes of data give 0x55.
uint16_t DbmChecksum(const uint8_t* data, size_t length) {
  return static_cast<uint16_t>(ByteSum(data, length, 0x55));
}

}  // namespace tivane
