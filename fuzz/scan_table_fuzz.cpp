// SPDX-License-Identifier: GPL-3.0-or-later
// The DVB scan-table reader on arbitrary bytes and its merge into a database.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ChannelListFuzz.h"
#include "formats/ScanTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tivane::LooksLikeScanTable(text);
  const tivane::ChannelListRead read = tivane::ReadScanTable(text, 130, "Hotbird-13.0E");
  (void)tivane::fuzz::MergeIntoEmptyDatabase(read, false);
  return 0;
}
