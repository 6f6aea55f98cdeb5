// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DatabaseImage.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "files/Crc32.h"

namespace tivane {
namespace {

// Writes a ChannelDatabase out as image bytes and fills one from record blocks. Both builders put
// the lists in a fixed order and complete a header only once the bytes it describes are known. On
// the reading side, RecordBlocksSize gives the bound for walking the blocks. DecodeRecordBlocks
// checks it itself, while ImpossibleIdentities takes no size and relies on its caller having done
// so.
template <typename Record>
void AppendRecords(const std::list<Record>& records, std::vector<uint8_t>& out) {
  for (const Record& r : records) out.insert(out.end(), r.Bytes().begin(), r.Bytes().end());
}

// The TV records, then the radio records, as one block.
std::vector<uint8_t> ProgramBlock(const ChannelDatabase& db) {
  std::vector<uint8_t> data;
  data.reserve(ProgramRecord::kSize * (db.TvCount() + db.RadioCount()));
  AppendRecords(db.TvPrograms(), data);
  AppendRecords(db.RadioPrograms(), data);
  return data;
}

}  // namespace

ImageCounts CountsOf(const ImageHeader& header) {
  return {header.SatCount(), header.TpCount(), header.TvCount(), header.RadioCount()};
}

std::optional<uint64_t> RecordBlocksSize(const ImageCounts& c) {
  if (c.satellites < 0 || c.transponders < 0 || c.tv < 0 || c.radio < 0) return std::nullopt;
  // The products are 64-bit; tv + radio is still an int sum, which counts from an ImageHeader (at
  // most 32767 each, 65534 together) cannot overflow.
  return uint64_t{SatelliteRecord::kSize} * static_cast<uint64_t>(c.satellites) +
         uint64_t{TransponderRecord::kSize} * static_cast<uint64_t>(c.transponders) +
         uint64_t{ProgramRecord::kSize} * static_cast<uint64_t>(c.tv + c.radio);
}

bool DecodeRecordBlocks(const ImageCounts& counts, const uint8_t* blocks, size_t size,
                        ProgramFiling filing, ChannelDatabase& db) {
  const std::optional<uint64_t> needed = RecordBlocksSize(counts);
  // Has to come before Clear(), or a refusal would lose the old lists. The loops below check no
  // bounds of their own; bytes beyond the needed size are ignored.
  if (!needed || *needed > size) return false;
  db.Clear();
  const uint8_t* p = blocks;
  for (int i = 0; i < counts.satellites; ++i, p += SatelliteRecord::kSize) {
    db.AppendSatellite(SatelliteRecord::FromBytes(p));
  }
  for (int i = 0; i < counts.transponders; ++i, p += TransponderRecord::kSize) {
    db.AppendTransponder(TransponderRecord::FromBytes(p));
  }
  for (int i = 0; i < counts.tv + counts.radio; ++i, p += ProgramRecord::kSize) {
    const ProgramRecord r = ProgramRecord::FromBytes(p);
    // By position, tv = 2 and radio = 1 file records 0 and 1 as TV and record 2 as radio, whatever
    // their flags say. By flag, the resulting lists may differ in length from counts.tv and
    // counts.radio.
    const bool radio = filing == ProgramFiling::ByRadioFlag ? r.Radio() != 0 : i >= counts.tv;
    db.AppendProgram(radio ? ProgramListKind::Radio : ProgramListKind::Tv, r);
  }
  return true;
}

std::optional<std::string> ImpossibleIdentities(const ImageCounts& counts,
                                                const uint8_t* blocks) {
  if (counts.satellites > kMaxReceiverSatellites) {
    return FormatText(TIVANE_TR("Tivane", "%d satellites, more than a receiver holds (%d)"),
                      static_cast<int>(counts.satellites),
                      static_cast<int>(kMaxReceiverSatellites));
  }
  // One entry for each value a uint8_t can take, so an id indexes it without a range check; the
  // 65536 entries for the 16-bit TpID work alike.
  std::vector<bool> satSeen(256, false);
  const uint8_t* p = blocks;
  for (int i = 0; i < counts.satellites; ++i, p += SatelliteRecord::kSize) {
    const uint8_t id = SatelliteRecord::FromBytes(p).SatID();
    if (satSeen[id]) {
      return FormatText(TIVANE_TR("Tivane", "SatID %u is used by two satellites"),
                        static_cast<unsigned>(id));
    }
    satSeen[id] = true;
  }
  std::vector<bool> tpSeen(65536, false);
  for (int i = 0; i < counts.transponders; ++i, p += TransponderRecord::kSize) {
    const uint16_t id = TransponderRecord::FromBytes(p).TpID();
    if (tpSeen[id]) {
      return FormatText(TIVANE_TR("Tivane", "TpID %u is used by two transponders"),
                        static_cast<unsigned>(id));
    }
    tpSeen[id] = true;
  }
  return std::nullopt;
}

std::vector<uint8_t> BuildCurrentImage(const ChannelDatabase& db, uint16_t layoutVersion) {
  // Zero-filled room for the header, which is copied in last, when the body size and checksum are
  // known.
  std::vector<uint8_t> image(kImageHeaderSize);
  // The dereference relies on list counts never being negative, the one case without a size.
  image.reserve(kImageHeaderSize + *RecordBlocksSize({db.SatelliteCount(), db.TransponderCount(),
                                                      db.TvCount(), db.RadioCount()}));
  AppendRecords(db.Satellites(), image);
  AppendRecords(db.Transponders(), image);
  AppendRecords(db.TvPrograms(), image);
  AppendRecords(db.RadioPrograms(), image);

  const size_t bodySize = image.size() - kImageHeaderSize;
  ImageHeader header;
  header.SetMagic(kImageMagicCurrent);
  header.SetBodySize(static_cast<uint32_t>(bodySize));
  header.SetBodyChecksum(ByteSum(image.data() + kImageHeaderSize, bodySize));
  header.SetLayoutVersion(layoutVersion);
  header.SetSatCount(static_cast<int16_t>(db.SatelliteCount()));
  header.SetTpCount(static_cast<int16_t>(db.TransponderCount()));
  header.SetTvCount(static_cast<int16_t>(db.TvCount()));
  header.SetRadioCount(static_cast<int16_t>(db.RadioCount()));
  header.CopyTo(image.data());
  return image;
}

std::vector<uint8_t> BuildProgramsImage(const ChannelDatabase& db) {
  const std::vector<uint8_t> data = ProgramBlock(db);

  // Must be complete before the first header is built, because the body checksum covers these
  // bytes too.
  ImageSecondHeader second;
  second.SetDataSize(static_cast<uint32_t>(data.size()));
  second.SetDataCrc(Crc32Mpeg2(data.data(), data.size()));
  // These two counts describe the database, not this image: no satellite or transponder records
  // follow.
  second.SetSatCount(static_cast<uint8_t>(db.SatelliteCount()));
  second.SetTpCount(static_cast<int16_t>(db.TransponderCount()));
  second.SetTvCount(static_cast<int16_t>(db.TvCount()));
  second.SetRadioCount(static_cast<int16_t>(db.RadioCount()));

  ImageHeader header;
  header.SetMagic(kImageMagicPrograms);
  header.SetBodySize(static_cast<uint32_t>(kImageSecondHeaderSize + data.size()));
  // The inner sum over the second header seeds the outer one, which gives the same result as one
  // pass over all bytes after the first header.
  header.SetBodyChecksum(
      ByteSum(data.data(), data.size(), ByteSum(second.Bytes().data(), kImageSecondHeaderSize)));
  header.SetLayoutVersion(kLayoutVersionPrograms);

  std::vector<uint8_t> image(kImageHeaderSize + kImageSecondHeaderSize + data.size());
  header.CopyTo(image.data());
  second.CopyTo(image.data() + kImageHeaderSize);
  std::copy(data.begin(), data.end(), image.begin() + kImageHeaderSize + kImageSecondHeaderSize);
  return image;
}

}  // namespace tivane
