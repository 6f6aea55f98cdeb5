// SPDX-License-Identifier: GPL-3.0-or-later
// The service log's reader on arbitrary bytes: every record it finds is written again as one
// line and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/ServiceLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const tivane::ServiceRecord& r : tivane::ParseServiceLog(text).records) {
    const std::string line = tivane::ServiceRecordLine(r);
    const tivane::ServiceLogContents again = tivane::ParseServiceLog(line);
    // Text that is not UTF-8 is written with U+FFFD, so only the members of numbers and flags
    // are compared.
    if (again.records.size() != 1 || !again.damagedLines.empty()) std::abort();
    const tivane::ServiceRecord& back = again.records.front();
    if (back.bytes != r.bytes || back.verified != r.verified || back.hasCounts != r.hasCounts) {
      std::abort();
    }
  }
  return 0;
}
