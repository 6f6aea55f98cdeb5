// The database image that the upload sends and the download receives: a 32-byte current-image
// header and the record blocks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane::link {

struct TransferImage {
  std::array<uint8_t, 32> header{};
  std::vector<uint8_t> body;
};

// The header followed by the body, as one block of bytes.
std::vector<uint8_t> ImageBytes(const TransferImage& image);

// The upload image: layout version 0, satellite and transponder copies with `Spare` 0xFF,
// programs unchanged, TV before radio.
TransferImage BuildTransferImage(const ChannelDatabase& database);

// The fields of a received header that the download uses.
struct DownloadHeader {
  uint32_t bodySize = 0;
  uint32_t bodyChecksum = 0;
  int satCount = 0;
  int tpCount = 0;
  int tvCount = 0;
  int radioCount = 0;
};
DownloadHeader ReadDownloadHeader(const uint8_t* header);
// True when no count is negative and the records fit in the body.
bool RecordsFitBody(const DownloadHeader& header);
// The sum of the body bytes modulo 2^32.
uint32_t BodyChecksum(const uint8_t* body, size_t size);
// Replaces the four lists with the body's records; TV and radio are told apart by position.
void LoadDownloadedRecords(const DownloadHeader& header, const std::vector<uint8_t>& body,
                           ChannelDatabase& database);

}  // namespace tivane::link
