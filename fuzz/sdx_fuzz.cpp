// SPDX-License-Identifier: GPL-3.0-or-later
// The SatcoDX reader on arbitrary bytes: as a whole file and as a single record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/sdx/SdxFile.h"
#include "formats/sdx/SdxRecord.h"
#include "SilentReporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)tivane::ParseSdxRecord(bytes);
  tivane::ChannelDatabase db;
  tivane::fuzz::SilentReporter reporter;
  (void)tivane::ImportSdxData(db, bytes, "fuzz.sdx", reporter);
  return 0;
}
