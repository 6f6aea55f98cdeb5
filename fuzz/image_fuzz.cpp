// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the database image reader. Half of the inputs get a BodySize that matches their length,
// so that the variants' own checks and the record blocks are reached. Inputs run to 64 KB (see
// CMakeLists.txt), enough for hundreds of records with repeated identities.
//
// Whatever the bytes, normalising never gives out more records than it took in: the record
// blocks are also decoded without the reader's identity checks and normalised, as a download's
// or an append's records may be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/ImageFile.h"

namespace {

int RecordCount(const tivane::ChannelDatabase& db) {
  return db.SatelliteCount() + db.TransponderCount() + db.TvCount() + db.RadioCount();
}

void NormalizeNeverGrows(tivane::ChannelDatabase& db, tivane::TransponderOrder order) {
  const int before = RecordCount(db);
  db.Normalize(order);
  if (RecordCount(db) > before) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto order =
      data[0] & 2 ? tivane::TransponderOrder::ByFrequency : tivane::TransponderOrder::AsListed;
  std::vector<uint8_t> bytes(data + 1, data + size);
  if ((data[0] & 1) && bytes.size() >= tivane::kImageHeaderSize) {
    tivane::WriteLe32(&bytes[4], static_cast<uint32_t>(bytes.size() - tivane::kImageHeaderSize));
  }
  tivane::ChannelDatabase db;
  const tivane::ImageLoadResult r = tivane::LoadImageBytes(bytes.data(), bytes.size(), db);
  if (r.loaded && !db.UnlinkedImage()) NormalizeNeverGrows(db, order);

  // The blocks after a current image's header, with its counts, identities unchecked.
  if (bytes.size() >= tivane::kImageHeaderSize) {
    const tivane::ImageHeader header = tivane::ImageHeader::FromBytes(bytes.data());
    tivane::ChannelDatabase raw;
    if (tivane::DecodeRecordBlocks(tivane::CountsOf(header), bytes.data() + tivane::kImageHeaderSize,
                                   bytes.size() - tivane::kImageHeaderSize,
                                   tivane::ProgramFiling::ByRadioFlag, raw)) {
      NormalizeNeverGrows(raw, order);
    }
  }
  return 0;
}
