#include "link/TransferImage.h"

#include <algorithm>

#include "db/ByteOrder.h"

namespace tivane::link {

namespace {
constexpr uint32_t kCurrentImageMagic = 0x00300000;
constexpr uint8_t kUploadSpare = 0xFF;

template <typename Record>
void AppendRecords(const std::list<Record>& records, std::vector<uint8_t>& body, bool markSpare) {
  for (const Record& r : records) {
    const size_t at = body.size();
    body.insert(body.end(), r.Bytes().begin(), r.Bytes().end());
    if (markSpare) body[at] = kUploadSpare;
  }
}
}  // namespace

uint32_t BodyChecksum(const uint8_t* body, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i < size; ++i) sum += body[i];
  return sum;
}

std::vector<uint8_t> ImageBytes(const TransferImage& image) {
  std::vector<uint8_t> bytes(image.header.size() + image.body.size());
  std::copy(image.header.begin(), image.header.end(), bytes.begin());
  std::copy(image.body.begin(), image.body.end(), bytes.begin() + image.header.size());
  return bytes;
}

TransferImage BuildTransferImage(const ChannelDatabase& database) {
  TransferImage image;
  AppendRecords(database.Satellites(), image.body, true);
  AppendRecords(database.Transponders(), image.body, true);
  AppendRecords(database.TvPrograms(), image.body, false);
  AppendRecords(database.RadioPrograms(), image.body, false);
  uint8_t* h = image.header.data();
  WriteLe32(h + 0, kCurrentImageMagic);
  WriteLe32(h + 4, static_cast<uint32_t>(image.body.size()));
  WriteLe32(h + 8, BodyChecksum(image.body.data(), image.body.size()));
  WriteLe16(h + 16, static_cast<uint16_t>(database.SatelliteCount()));
  WriteLe16(h + 18, static_cast<uint16_t>(database.TransponderCount()));
  WriteLe16(h + 20, static_cast<uint16_t>(database.TvCount()));
  WriteLe16(h + 22, static_cast<uint16_t>(database.RadioCount()));
  return image;
}

DownloadHeader ReadDownloadHeader(const uint8_t* header) {
  DownloadHeader h;
  h.bodySize = ReadLe32(header + 4);
  h.bodyChecksum = ReadLe32(header + 8);
  h.satCount = static_cast<int16_t>(ReadLe16(header + 16));
  h.tpCount = static_cast<int16_t>(ReadLe16(header + 18));
  h.tvCount = static_cast<int16_t>(ReadLe16(header + 20));
  h.radioCount = static_cast<int16_t>(ReadLe16(header + 22));
  return h;
}

bool RecordsFitBody(const DownloadHeader& h) {
  if (h.satCount < 0 || h.tpCount < 0 || h.tvCount < 0 || h.radioCount < 0) return false;
  const uint64_t needed = uint64_t{SatelliteRecord::kSize} * h.satCount +
                          uint64_t{TransponderRecord::kSize} * h.tpCount +
                          uint64_t{ProgramRecord::kSize} * (h.tvCount + h.radioCount);
  return needed <= h.bodySize;
}

void LoadDownloadedRecords(const DownloadHeader& h, const std::vector<uint8_t>& body,
                           ChannelDatabase& database) {
  database.Clear();
  const uint8_t* p = body.data();
  for (int i = 0; i < h.satCount; ++i, p += SatelliteRecord::kSize) {
    database.AppendSatellite(SatelliteRecord::FromBytes(p));
  }
  for (int i = 0; i < h.tpCount; ++i, p += TransponderRecord::kSize) {
    database.AppendTransponder(TransponderRecord::FromBytes(p));
  }
  for (int i = 0; i < h.tvCount; ++i, p += ProgramRecord::kSize) {
    database.AppendProgram(ProgramListKind::Tv, ProgramRecord::FromBytes(p));
  }
  for (int i = 0; i < h.radioCount; ++i, p += ProgramRecord::kSize) {
    database.AppendProgram(ProgramListKind::Radio, ProgramRecord::FromBytes(p));
  }
}

}  // namespace tivane::link
