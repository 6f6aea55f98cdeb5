// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DatabaseImage.h"

#include <gtest/gtest.h>

#include "db/ByteOrder.h"
#include "files/Crc32.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::BuildDatabase;
using testing::PatternRecord;

// Checks the byte layout of two kinds of database image and the decoding of their records. The
// current image is a 32-byte header followed by satellite, transponder, TV and radio blocks; the
// programs image puts a 16-byte second header after the first and carries programs only. The tests
// build images from a generated database, read the headers back from the raw bytes and compare
// sizes, sums and records at computed offsets. Decoding takes the counts and the blocks as
// separate arguments, so counts that do not match the bytes are tried as well.
TEST(DatabaseImage, HeaderFieldsSitAtTheirOffsets) {
  ImageHeader h;
  h.SetMagic(0x00300000);
  h.SetBodySize(0x11223344);
  h.SetBodyChecksum(0x55667788);
  h.SetLayoutVersion(0x0102);
  h.SetSatCount(-2);
  h.SetTpCount(3);
  h.SetTvCount(4);
  h.SetRadioCount(5);
  h.SetHasTrailer(1);
  // Fields are stored with the low byte first: 0x11223344 becomes 44 33 22 11 and the count -2
  // becomes FE FF. Bytes 14-15 and 26-31 belong to no field set here and stay zero.
  const uint8_t expected[32] = {0x00, 0x00, 0x30, 0x00, 0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66,
                                0x55, 0x02, 0x01, 0,    0,    0xFE, 0xFF, 3,    0,    4,    0,
                                5,    0,    1,    0,    0,    0,    0,    0,    0,    0};
  EXPECT_EQ(0, std::memcmp(h.Bytes().data(), expected, 32));
  EXPECT_EQ(h.SatCount(), -2);
}

TEST(DatabaseImage, SecondHeaderFieldsSitAtTheirOffsets) {
  ImageSecondHeader s;
  s.SetDataSize(0x01020304);
  s.SetDataCrc(0xA1B2C3D4);
  s.SetSatCount(0xFF);
  s.SetTpCount(0x0506);
  s.SetTvCount(-1);
  s.SetRadioCount(7);
  const uint8_t expected[16] = {4,    3, 2, 1, 0xD4, 0xC3, 0xB2, 0xA1,
                                0xFF, 0, 6, 5, 0xFF, 0xFF, 7,    0};
  EXPECT_EQ(0, std::memcmp(s.Bytes().data(), expected, 16));
  // The count 0xFF must not come back as -1, while a TV count of -1 fills both of its bytes with
  // FF.
  EXPECT_EQ(s.SatCount(), 255);
}

TEST(DatabaseImage, RecordBlocksSizeRefusesNegativeCounts) {
  // One satellite of 52 bytes, two transponders of 28 and seven programs of 104 make 52 + 56 + 728
  // = 836.
  EXPECT_EQ(RecordBlocksSize({1, 2, 3, 4}), std::optional<uint64_t>(52 + 56 + 104 * 7));
  // No records is a valid size of 0, which differs from the empty result for a negative count.
  EXPECT_EQ(RecordBlocksSize({0, 0, 0, 0}), std::optional<uint64_t>(0));
  EXPECT_FALSE(RecordBlocksSize({0, -1, 0, 0}));
  EXPECT_FALSE(RecordBlocksSize({0, 0, 0, -1}));
}

TEST(DatabaseImage, CurrentImageHoldsHeaderAndBlocksInOrder) {
  const ChannelDatabase db = BuildDatabase(3, 5, 20);
  const std::vector<uint8_t> image = BuildCurrentImage(db, kLayoutVersionUpload);
  const size_t body = 3 * 52 + 5 * 28 + 20 * 104;
  ASSERT_EQ(image.size(), 32 + body);
  const ImageHeader h = ImageHeader::FromBytes(image.data());
  EXPECT_EQ(h.Magic(), kImageMagicCurrent);
  EXPECT_EQ(h.BodySize(), body);
  // The sum covers only the bytes after the header.
  EXPECT_EQ(h.BodyChecksum(), ByteSum(image.data() + 32, body));
  EXPECT_EQ(h.LayoutVersion(), 0);
  EXPECT_EQ(h.SatCount(), 3);
  EXPECT_EQ(h.TpCount(), 5);
  EXPECT_EQ(h.TvCount(), db.TvCount());
  EXPECT_EQ(h.RadioCount(), db.RadioCount());
  EXPECT_EQ(h.HasTrailer(), 0);
  // The first radio record follows the last TV record.
  const size_t firstRadio = 32 + 3 * 52 + 5 * 28 + db.TvCount() * 104;
  EXPECT_EQ(0,
            std::memcmp(image.data() + firstRadio, db.RadioPrograms().front().Bytes().data(), 104));
  EXPECT_EQ(0, std::memcmp(image.data() + 32, db.Satellites().front().Bytes().data(), 52));
}

TEST(DatabaseImage, CurrentImageDecodesBackUnchanged) {
  const ChannelDatabase db = BuildDatabase(4, 9, 31, true);
  const std::vector<uint8_t> image = BuildCurrentImage(db, kLayoutVersionCurrentFile);
  const ImageHeader h = ImageHeader::FromBytes(image.data());
  // The image lists TV before radio programs, so both ways of filing must agree as long as each
  // record's radio flag matches its list.
  for (ProgramFiling filing : {ProgramFiling::ByRadioFlag, ProgramFiling::ByPosition}) {
    ChannelDatabase back;
    ASSERT_TRUE(
        DecodeRecordBlocks(CountsOf(h), image.data() + 32, image.size() - 32, filing, back));
    EXPECT_EQ(back.Satellites(), db.Satellites());
    EXPECT_EQ(back.Transponders(), db.Transponders());
    EXPECT_EQ(back.TvPrograms(), db.TvPrograms());
    EXPECT_EQ(back.RadioPrograms(), db.RadioPrograms());
  }
}

TEST(DatabaseImage, ProgramsAreFiledByFlagOrByPosition) {
  ProgramRecord radio = PatternRecord<ProgramRecord>(1);
  radio.SetRadio(1);
  ProgramRecord tv = PatternRecord<ProgramRecord>(2);
  tv.SetRadio(0);
  // The radio record comes first although the counts used below promise one TV and then one radio
  // program, so flag and position disagree about both records.
  std::vector<uint8_t> blocks(radio.Bytes().begin(), radio.Bytes().end());
  blocks.insert(blocks.end(), tv.Bytes().begin(), tv.Bytes().end());

  ChannelDatabase byFlag;
  ASSERT_TRUE(DecodeRecordBlocks({0, 0, 1, 1}, blocks.data(), blocks.size(),
                                 ProgramFiling::ByRadioFlag, byFlag));
  EXPECT_EQ(byFlag.TvPrograms(), ProgramList{tv});
  EXPECT_EQ(byFlag.RadioPrograms(), ProgramList{radio});

  ChannelDatabase byPosition;
  ASSERT_TRUE(DecodeRecordBlocks({0, 0, 1, 1}, blocks.data(), blocks.size(),
                                 ProgramFiling::ByPosition, byPosition));
  EXPECT_EQ(byPosition.TvPrograms(), ProgramList{radio});
  EXPECT_EQ(byPosition.RadioPrograms(), ProgramList{tv});
}

TEST(DatabaseImage, DecodeRefusesCountsThatDoNotFitAndChangesNothing) {
  const ChannelDatabase before = BuildDatabase(2, 2, 2);
  const std::vector<uint8_t> blocks(52 * 2, 0);
  // The blocks hold 104 bytes. Three satellites need 156, and two satellites with a transponder
  // need 132. The last case would pass as zero programs if its counts were only added up.
  const ImageCounts cases[] = {{3, 0, 0, 0}, {2, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, -1}};
  for (const ImageCounts& counts : cases) {
    ChannelDatabase db = before;
    EXPECT_FALSE(
        DecodeRecordBlocks(counts, blocks.data(), blocks.size(), ProgramFiling::ByPosition, db));
    EXPECT_EQ(db.Satellites(), before.Satellites());
    EXPECT_EQ(db.TvPrograms(), before.TvPrograms());
  }
}

TEST(DatabaseImage, ProgramsImageOfNoProgramsIs48Bytes) {
  const ChannelDatabase db = BuildDatabase(2, 3, 0);
  const std::vector<uint8_t> image = BuildProgramsImage(db);
  ASSERT_EQ(image.size(), 48u);
  const ImageHeader h = ImageHeader::FromBytes(image.data());
  const ImageSecondHeader s = ImageSecondHeader::FromBytes(image.data() + 32);
  EXPECT_EQ(h.Magic(), kImageMagicPrograms);
  // The body is never empty: without programs it still holds the 16 bytes of the second header.
  EXPECT_EQ(h.BodySize(), 16u);
  EXPECT_EQ(h.LayoutVersion(), 5);
  EXPECT_EQ(s.DataSize(), 0u);
  EXPECT_EQ(s.DataCrc(), 0xFFFFFFFFu);
  EXPECT_EQ(h.BodyChecksum(), ByteSum(image.data() + 32, 16));
  EXPECT_EQ(s.SatCount(), 2);
  EXPECT_EQ(s.TpCount(), 3);
  // Header bytes 14-31 are zero.
  for (size_t i = 14; i < 32; ++i) EXPECT_EQ(image[i], 0) << i;
}

TEST(DatabaseImage, ProgramsImageCarriesTvThenRadioWithTheirCrc) {
  const ChannelDatabase db = BuildDatabase(1, 2, 25);
  const std::vector<uint8_t> image = BuildProgramsImage(db);
  const size_t data = 104 * 25;
  ASSERT_EQ(image.size(), 48 + data);
  const ImageHeader h = ImageHeader::FromBytes(image.data());
  const ImageSecondHeader s = ImageSecondHeader::FromBytes(image.data() + 32);
  EXPECT_EQ(s.DataSize(), data);
  // The CRC covers the programs from offset 48 on. The byte sum starts at 32 and so includes the
  // second header with this CRC in it, which means the CRC has to be in place before the sum is
  // taken.
  EXPECT_EQ(s.DataCrc(), Crc32Mpeg2(image.data() + 48, data));
  EXPECT_EQ(s.TvCount(), db.TvCount());
  EXPECT_EQ(s.RadioCount(), db.RadioCount());
  EXPECT_EQ(h.BodyChecksum(), ByteSum(image.data() + 32, 16 + data));
  EXPECT_EQ(0, std::memcmp(image.data() + 48 + 104 * db.TvCount(),
                           db.RadioPrograms().front().Bytes().data(), 104));
}

}  // namespace
}  // namespace tivane
