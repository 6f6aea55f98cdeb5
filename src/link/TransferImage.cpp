// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferImage.h"

#include "files/DatabaseImage.h"

namespace tivane::link {

namespace {
constexpr uint8_t kUploadSpare = 0xFF;
}

std::vector<uint8_t> BuildTransferImage(const ChannelDatabase& database) {
  std::vector<uint8_t> image = BuildCurrentImage(database, kLayoutVersionUpload);
  // One pointer runs through the satellite records and straight on into the transponder records,
  // so it relies on that order in the body; the programs behind them are not touched.
  uint8_t* record = image.data() + kImageHeaderSize;
  for (int i = 0; i < database.SatelliteCount(); ++i, record += SatelliteRecord::kSize) {
    *record = kUploadSpare;
  }
  for (int i = 0; i < database.TransponderCount(); ++i, record += TransponderRecord::kSize) {
    *record = kUploadSpare;
  }
  // The first byte of those records has changed, so the body sum is taken again, after both loops
  // and without the header.
  ImageHeader header = ImageHeader::FromBytes(image.data());
  header.SetBodyChecksum(ByteSum(image.data() + kImageHeaderSize, image.size() - kImageHeaderSize));
  header.CopyTo(image.data());
  return image;
}

// Decodes the built image instead of copying the database, so the result carries the 0xFF bytes
// too.
ChannelDatabase AsSentToReceiver(const ChannelDatabase& database) {
  const std::vector<uint8_t> image = BuildTransferImage(database);
  const ImageHeader header = ImageHeader::FromBytes(image.data());
  ChannelDatabase sent;
  // The image was made from these records, so it always decodes.
  [[maybe_unused]] const bool decoded =
      DecodeRecordBlocks(CountsOf(header), image.data() + kImageHeaderSize,
                         image.size() - kImageHeaderSize, ProgramFiling::ByPosition, sent);
  return sent;
}

}  // namespace tivane::link
