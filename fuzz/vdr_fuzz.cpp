// SPDX-License-Identifier: GPL-3.0-or-later
// The VDR channels.conf reader on arbitrary bytes, its merge into a database and the writer of
// what came of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ChannelListFuzz.h"
#include "formats/VdrChannels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tivane::LooksLikeVdrChannels(text);
  const tivane::ChannelListRead read = tivane::ReadVdrChannels(text);
  const tivane::ChannelDatabase db = tivane::fuzz::MergeIntoEmptyDatabase(read, size % 2 == 0);
  (void)tivane::WriteVdrChannels(db);
  return 0;
}
