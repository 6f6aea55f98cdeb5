// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/CaSystems.h"

namespace tivane {
namespace {

// The high byte of each system's CA system ids, by EncryptSystem bit.
constexpr uint8_t kSystemRanges[8] = {0x05, 0x06, 0x18, 0x01, 0x09, 0x0E, 0x0D, 0x0B};

}  // namespace

uint8_t EncryptSystemOf(const std::vector<uint16_t>& caIds) {
  uint8_t bits = 0;
  for (uint16_t id : caIds) {
    for (int bit = 0; bit < 8; ++bit) {
      if (id >> 8 == kSystemRanges[bit]) bits |= static_cast<uint8_t>(1u << bit);
    }
  }
  return bits;
}

std::vector<uint16_t> CaIdsOf(uint8_t encryptSystem) {
  std::vector<uint16_t> ids;
  for (int bit = 0; bit < 8; ++bit) {
    if (encryptSystem & (1u << bit)) ids.push_back(static_cast<uint16_t>(kSystemRanges[bit] << 8));
  }
  return ids;
}

}  // namespace tivane
