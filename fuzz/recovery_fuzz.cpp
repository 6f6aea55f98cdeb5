// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of recovery copies: whatever it accepts must encode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/RecoveryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const std::optional<tivane::RecoveryData> decoded = tivane::DecodeRecovery(bytes);
  if (decoded && tivane::EncodeRecovery(*decoded) != bytes) std::abort();
  return 0;
}
