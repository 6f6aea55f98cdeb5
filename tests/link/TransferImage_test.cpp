// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferImage.h"

#include <gtest/gtest.h>

#include "db/ByteOrder.h"
#include "support/DatabaseBuilder.h"

namespace tivane::link {
namespace {

using testing::PatternRecord;

TEST(BuildTransferImage, HeaderCarriesLayoutVersionZeroCountsAndTheBodySum) {
  ChannelDatabase db;
  db.AppendSatellite(PatternRecord<SatelliteRecord>(1));
  db.AppendTransponder(PatternRecord<TransponderRecord>(2));
  const std::vector<uint8_t> image = BuildTransferImage(db);
  ASSERT_EQ(image.size(), 32u + 80u);  // one satellite and one transponder: an 80-byte body
  // The sum covers the body only, from offset 32 on. Its 80 bytes add up to at most 80 × 255 =
  // 20400, so the upper two checksum bytes in the header are zero here.
  uint32_t sum = 0;
  for (size_t i = 32; i < image.size(); ++i) sum += image[i];
  const uint8_t expectedHeader[32] = {
      0x00,
      0x00,
      0x30,
      0x00,  // Magic
      80,
      0,
      0,
      0,  // BodySize
      static_cast<uint8_t>(sum),
      static_cast<uint8_t>(sum >> 8),
      static_cast<uint8_t>(sum >> 16),
      static_cast<uint8_t>(sum >> 24),  // BodyChecksum
      0,
      0,
      0,
      0,  // LayoutVersion 0 and reserved
      1,
      0,
      1,
      0,
      0,
      0,
      0,
      0,  // 1 satellite, 1 transponder, no programs
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,  // no trailer
  };
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 32),
            std::vector<uint8_t>(expectedHeader, expectedHeader + 32));
}

TEST(BuildTransferImage, MarksSatelliteAndTransponderCopiesAndSendsProgramsAsTheyAre) {
  ChannelDatabase db;
  SatelliteRecord sat = PatternRecord<SatelliteRecord>(10);
  // Clears the pattern's value so that the 0xFF found in the sent copy must come from building the
  // image. The same holds for the transponder.
  sat.SetSpare(0);
  TransponderRecord tp = PatternRecord<TransponderRecord>(20);
  tp.SetSpare(0);
  const ProgramRecord tv = PatternRecord<ProgramRecord>(30);
  const ProgramRecord radio = PatternRecord<ProgramRecord>(40);
  db.AppendSatellite(sat);
  db.AppendTransponder(tp);
  // Radio is appended before TV on purpose: the image must order programs by list, not by
  // insertion.
  db.AppendProgram(ProgramListKind::Radio, radio);
  db.AppendProgram(ProgramListKind::Tv, tv);
  const std::vector<uint8_t> image = BuildTransferImage(db);
  ASSERT_EQ(image.size(), 32u + 52 + 28 + 2 * 104);

  SatelliteRecord sentSat = SatelliteRecord::FromBytes(&image[32]);
  EXPECT_EQ(sentSat.Spare(), 0xFF);
  // Puts the marked byte back so that the comparison covers the rest of the record, which must be
  // unchanged.
  sentSat.SetSpare(0);
  EXPECT_EQ(sentSat, sat);
  TransponderRecord sentTp = TransponderRecord::FromBytes(&image[32 + 52]);
  EXPECT_EQ(sentTp.Spare(), 0xFF);
  sentTp.SetSpare(0);
  EXPECT_EQ(sentTp, tp);
  // After the 32-byte header, a 52-byte satellite and a 28-byte transponder, the programs start at
  // offset 112, and the second follows 104 bytes later at 216.
  EXPECT_EQ(ProgramRecord::FromBytes(&image[32 + 80]), tv);  // TV first
  EXPECT_EQ(ProgramRecord::FromBytes(&image[32 + 80 + 104]), radio);
  EXPECT_EQ(ReadLe16(&image[20]), 1);
  EXPECT_EQ(ReadLe16(&image[22]), 1);
  // The editor's own records keep their Spare byte.
  EXPECT_EQ(db.Satellites().front().Spare(), 0);
  EXPECT_EQ(db.Transponders().front().Spare(), 0);
}

TEST(BuildTransferImage, EmptyDatabaseIsAHeaderOnly) {
  const std::vector<uint8_t> image = BuildTransferImage(ChannelDatabase());
  ASSERT_EQ(image.size(), 32u);
  // The magic is stored low byte first, as 00 00 30 00. It is present even when body size and
  // checksum are both zero.
  EXPECT_EQ(ReadLe32(&image[0]), 0x00300000u);
  EXPECT_EQ(ReadLe32(&image[4]), 0u);
  EXPECT_EQ(ReadLe32(&image[8]), 0u);
}

}  // namespace
}  // namespace tivane::link
