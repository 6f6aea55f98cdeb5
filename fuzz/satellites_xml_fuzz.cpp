// SPDX-License-Identifier: GPL-3.0-or-later
// The satellites.xml reader on arbitrary bytes, its merge into a database and the writer of what
// came of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ChannelListFuzz.h"
#include "formats/SatellitesXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tivane::LooksLikeSatellitesXml(text);
  const tivane::ChannelListRead read = tivane::ReadSatellitesXml(text);
  const tivane::ChannelDatabase db = tivane::fuzz::MergeIntoEmptyDatabase(read, size % 2 == 0);
  (void)tivane::WriteSatellitesXml(db);
  return 0;
}
