// Fuzzes the database image reader. Half of the inputs get a BodySize that matches their length,
// so that the variants' own checks and the record blocks are reached.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/ByteOrder.h"
#include "files/DatabaseImage.h"
#include "files/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  if ((data[0] & 1) && bytes.size() >= tivane::kImageHeaderSize) {
    tivane::WriteLe32(&bytes[4], static_cast<uint32_t>(bytes.size() - tivane::kImageHeaderSize));
  }
  tivane::ChannelDatabase db;
  const tivane::ImageLoadResult r = tivane::LoadImageBytes(bytes.data(), bytes.size(), db);
  if (r.loaded && !db.UnlinkedImage()) db.Normalize(tivane::TransponderOrder::AsListed);
  return 0;
}
