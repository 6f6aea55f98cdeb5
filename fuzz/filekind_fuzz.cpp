// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the detection of a file's kind from its first bytes and its length.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/FileKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t extra = 0;
  std::memcpy(&extra, data, 4);
  // The head given is the input; the file may be longer than the head.
  (void)tivane::DetectFileKind(data + 4, size - 4, size - 4);
  (void)tivane::DetectFileKind(data + 4, size - 4, uint64_t{size - 4} + extra);
  return 0;
}
