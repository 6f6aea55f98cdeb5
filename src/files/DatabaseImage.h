// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's channel database as one block: a 32-byte header, for two variants a 16-byte
// second header, then the record blocks. Shared by the image files and the transfer image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "db/RecordBytes.h"
#include "files/ByteSum.h"

namespace tivane {

constexpr uint32_t kImageMagicCurrent = 0x00300000;
constexpr uint32_t kImageMagicAlternate = 0x002E0000;
constexpr uint32_t kImageMagicPrograms = 0x00120000;

constexpr uint16_t kLayoutVersionUpload = 0;
constexpr uint16_t kLayoutVersionCurrentFile = 1;
constexpr uint16_t kLayoutVersionAlternate = 4;
constexpr uint16_t kLayoutVersionPrograms = 5;

enum class ImageKind { Current, Alternate, ProgramsOnly };

// The header every variant starts with. The counts and HasTrailer belong to the current image.
class ImageHeader : public RecordBytes<ImageHeader, 32> {
 public:
  uint32_t Magic() const { return U32(0); }
  void SetMagic(uint32_t v) { SetU32(0, v); }
  // Bytes after the header; a file is exactly BodySize + 32 bytes long.
  uint32_t BodySize() const { return U32(4); }
  void SetBodySize(uint32_t v) { SetU32(4, v); }
  uint32_t BodyChecksum() const { return U32(8); }
  void SetBodyChecksum(uint32_t v) { SetU32(8, v); }
  uint16_t LayoutVersion() const { return U16(12); }
  void SetLayoutVersion(uint16_t v) { SetU16(12, v); }
  int16_t SatCount() const { return static_cast<int16_t>(U16(16)); }
  void SetSatCount(int16_t v) { SetU16(16, static_cast<uint16_t>(v)); }
  int16_t TpCount() const { return static_cast<int16_t>(U16(18)); }
  void SetTpCount(int16_t v) { SetU16(18, static_cast<uint16_t>(v)); }
  int16_t TvCount() const { return static_cast<int16_t>(U16(20)); }
  void SetTvCount(int16_t v) { SetU16(20, static_cast<uint16_t>(v)); }
  int16_t RadioCount() const { return static_cast<int16_t>(U16(22)); }
  void SetRadioCount(int16_t v) { SetU16(22, static_cast<uint16_t>(v)); }
  // Non-zero: the bytes after the record blocks are a trailer that the checksum covers.
  uint8_t HasTrailer() const { return U8(24); }
  void SetHasTrailer(uint8_t v) { SetU8(24, v); }
};

// The second header of the alternate and the programs-only image, at file offset 32.
class ImageSecondHeader : public RecordBytes<ImageSecondHeader, 16> {
 public:
  uint32_t DataSize() const { return U32(0); }
  void SetDataSize(uint32_t v) { SetU32(0, v); }
  // CRC-32/MPEG-2 of the record data (programs-only image).
  uint32_t DataCrc() const { return U32(4); }
  void SetDataCrc(uint32_t v) { SetU32(4, v); }
  uint8_t SatCount() const { return U8(8); }
  void SetSatCount(uint8_t v) { SetU8(8, v); }
  int16_t TpCount() const { return static_cast<int16_t>(U16(10)); }
  void SetTpCount(int16_t v) { SetU16(10, static_cast<uint16_t>(v)); }
  int16_t TvCount() const { return static_cast<int16_t>(U16(12)); }
  void SetTvCount(int16_t v) { SetU16(12, static_cast<uint16_t>(v)); }
  int16_t RadioCount() const { return static_cast<int16_t>(U16(14)); }
  void SetRadioCount(int16_t v) { SetU16(14, static_cast<uint16_t>(v)); }
};

constexpr size_t kImageHeaderSize = ImageHeader::kSize;
constexpr size_t kImageSecondHeaderSize = ImageSecondHeader::kSize;

// How many records of each list an image holds.
struct ImageCounts {
  int satellites = 0;
  int transponders = 0;
  int tv = 0;
  int radio = 0;
};

// The counts of a current-image header.
ImageCounts CountsOf(const ImageHeader& header);

// Bytes the satellite, transponder and program blocks of `counts` take; nothing when a count is
// negative.
std::optional<uint64_t> RecordBlocksSize(const ImageCounts& counts);

// How the program block's records are filed into the TV and radio lists.
enum class ProgramFiling {
  ByRadioFlag,  // each record by its Radio flag (image files)
  ByPosition,   // the first counts.tv records are TV, the next counts.radio radio (download)
};

// Replaces the four lists with the records of `blocks`: satellites, transponders, programs, as
// `counts` says, each record copied unchanged. Returns false and changes nothing when a count is
// negative or the records do not fit in `size` bytes.
[[nodiscard]] bool DecodeRecordBlocks(const ImageCounts& counts, const uint8_t* blocks, size_t size,
                                      ProgramFiling filing, ChannelDatabase& db);

// The most satellites a receiver holds: SatID is one byte.
constexpr int kMaxReceiverSatellites = 255;

// Why record blocks (as DecodeRecordBlocks takes them, already known to fit) cannot be a
// receiver's: more than kMaxReceiverSatellites satellites, or a SatID or TpID used twice.
// Nothing when they can be.
[[nodiscard]] std::optional<std::string> ImpossibleIdentities(const ImageCounts& counts,
                                                              const uint8_t* blocks);

// A current image of the database: header (Magic, BodySize, byte-sum BodyChecksum, the given
// LayoutVersion, the four counts, no trailer), satellites, transponders, TV then radio programs.
std::vector<uint8_t> BuildCurrentImage(const ChannelDatabase& db, uint16_t layoutVersion);

// A programs-only image of the database: header, second header with the data's CRC, TV then
// radio programs.
std::vector<uint8_t> BuildProgramsImage(const ChannelDatabase& db);

}  // namespace tivane
