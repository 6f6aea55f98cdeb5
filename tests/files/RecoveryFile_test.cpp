// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryFile.h"

#include <gtest/gtest.h>

#include "db/ByteOrder.h"
#include "files/Crc32.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// Checks that a session survives being encoded as recovery bytes and decoded again, and that
// decoding refuses bytes that are not one whole copy. SampleData fills the lists, flags, template,
// name, undo position and time with recognisable values, so a field lost on the way is noticed.
// Tests that need a damaged body to get past the checksum send it through Resealed, while the
// bit-flip test leaves the checksum stale. kCrcAt and kBodyAt repeat the encoded layout and have
// to move with it.
RecoveryData SampleData() {
  RecoveryData data;
  data.db = testing::BuildDatabase(3, 7, 25, true);
  data.db.AppendSatellite(testing::PatternRecord<SatelliteRecord>(1));
  data.db.AppendProgram(ProgramListKind::Radio, testing::PatternRecord<ProgramRecord>(2));
  data.db.SetUnlinkedImage(true);
  data.db.SetModified(true);
  FileBytes dbm = DbmTemplate::Blank().Bytes();
  dbm[100] = 0x5A;
  data.dbmTemplate = DbmTemplate::FromBytes(dbm);
  data.fileName = "/home/jürgen/Kanäle.DBM";
  data.fileIsDbm = true;
  data.undoPosition = 17;
  data.writtenAt = 1798070400;
  return data;
}

// The 16 bytes of magic and 4 of format put the CRC at byte 20; the body it covers begins at 24.
constexpr size_t kCrcAt = 16 + 4;
constexpr size_t kBodyAt = kCrcAt + 4;

// The copy with its CRC made to fit its bytes again, as a copy built to lie would be.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  // Magic and format lie outside the CRC. The copy must reach at least to kBodyAt, because the
  // unsigned subtraction would wrap around for a shorter one.
  WriteLe32(bytes.data() + kCrcAt, Crc32Mpeg2(bytes.data() + kBodyAt, bytes.size() - kBodyAt));
  return bytes;
}

// std::equal with both end iterators compares the lengths too, so a list that lost its last
// records does not pass.
template <typename List>
bool SameRecords(const List& a, const List& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TEST(RecoveryFile, KeepsEveryRecordFlagAndTheTemplate) {
  const RecoveryData data = SampleData();
  const std::optional<RecoveryData> back = DecodeRecovery(EncodeRecovery(data));
  ASSERT_TRUE(back);
  EXPECT_TRUE(SameRecords(back->db.Satellites(), data.db.Satellites()));
  EXPECT_TRUE(SameRecords(back->db.Transponders(), data.db.Transponders()));
  EXPECT_TRUE(SameRecords(back->db.TvPrograms(), data.db.TvPrograms()));
  EXPECT_TRUE(SameRecords(back->db.RadioPrograms(), data.db.RadioPrograms()));
  EXPECT_TRUE(back->db.UnlinkedImage());
  EXPECT_TRUE(back->db.Modified());
  ASSERT_TRUE(back->dbmTemplate);
  EXPECT_EQ(back->dbmTemplate->Bytes(), data.dbmTemplate->Bytes());
  EXPECT_EQ(back->fileName, data.fileName);
  EXPECT_TRUE(back->fileIsDbm);
  EXPECT_EQ(back->undoPosition, 17);
  EXPECT_EQ(back->writtenAt, data.writtenAt);

  RecoveryData plain;  // nothing opened, no template
  const std::optional<RecoveryData> empty = DecodeRecovery(EncodeRecovery(plain));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->dbmTemplate);
  EXPECT_EQ(empty->db.SatelliteCount(), 0);
}

TEST(RecoveryFile, RefusesAnythingButAWholeCopy) {
  const std::vector<uint8_t> whole = EncodeRecovery(SampleData());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The file name is empty here and takes no bytes, so the count begins at 24 + 4 + 4 + 8 + 4 =
  // 44.
  std::vector<uint8_t> lyingCount = EncodeRecovery(RecoveryData{});
  // The satellite count follows the 16-byte magic, format, CRC, flags, undo, time and name size.
  lyingCount[kBodyAt + 4 + 4 + 8 + 4] = 0xFF;
  // Without a new seal the CRC would already be wrong, and the refusal would say nothing about the
  // count.
  lyingCount = Resealed(lyingCount);
  std::vector<uint8_t> longer = whole;
  longer.push_back(0);
  longer = Resealed(longer);
  std::vector<uint8_t> otherFormat = whole;
  // Byte 16 is the first of the format field. It lies before the body, so the CRC still fits and
  // no new seal is needed.
  otherFormat[16] = 3;
  const Case cases[] = {
      {"empty", {}},
      {"cut in the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 20)},
      {"cut in the records", std::vector<uint8_t>(whole.begin(), whole.begin() + 400)},
      {"cut in the template", Resealed(std::vector<uint8_t>(whole.begin(), whole.end() - 1))},
      {"bytes after the end", longer},
      {"another format", otherFormat},
      {"a count the rest cannot hold", lyingCount},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(DecodeRecovery(c.bytes, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

// Any flipped bit of a copy is found: it is refused instead of restored as whole.
TEST(RecoveryFile, AFlippedBitAnywhereIsRefused) {
  const std::vector<uint8_t> whole = EncodeRecovery(SampleData());
  // Every trial copies and decodes the whole copy, so only about 97 evenly spaced bytes are tried.
  // A copy shorter than 97 bytes would make the step 0 and the loop endless.
  const size_t step = whole.size() / 97;
  for (size_t at = 0; at < whole.size(); at += step) {
    for (int bit : {0, 7}) {
      std::vector<uint8_t> flipped = whole;
      flipped[at] ^= static_cast<uint8_t>(1 << bit);
      EXPECT_FALSE(DecodeRecovery(flipped)) << "byte " << at << " bit " << bit;
    }
  }
}

// A copy holding more than the editor can is refused, however well it is sealed, and its counts
// are checked before anything is allocated.
TEST(RecoveryFile, CountsBeyondTheEditorsAreRefused) {
  struct Case {
    const char* what;
    int satellites, transponders, tv, radio;
    bool decoded;
  };
  // Each refused row goes one past a single limit and leaves the other lists empty, so only that
  // count can be the cause.
  const Case cases[] = {
      {"the most of each list", 255, 32767, 32767, 32767, true},
      {"one satellite more", 256, 0, 0, 0, false},
      {"one transponder more", 0, 32768, 0, 0, false},
      {"one TV program more", 0, 0, 32768, 0, false},
      {"one radio program more", 0, 0, 0, 32768, false},
  };
  for (const Case& c : cases) {
    RecoveryData data;
    for (int i = 0; i < c.satellites; ++i) data.db.AppendSatellite(SatelliteRecord{});
    for (int i = 0; i < c.transponders; ++i) data.db.AppendTransponder(TransponderRecord{});
    for (int i = 0; i < c.tv; ++i) data.db.AppendProgram(ProgramListKind::Tv, ProgramRecord{});
    for (int i = 0; i < c.radio; ++i) data.db.AppendProgram(ProgramListKind::Radio, ProgramRecord{});
    const std::vector<uint8_t> bytes = EncodeRecovery(data);
    // This holds for the refused rows as well: their copies stay within the size limit, so size is
    // not what turns them away.
    EXPECT_LE(bytes.size(), kLargestRecoveryCopy) << c.what;
    std::string why;
    EXPECT_EQ(DecodeRecovery(bytes, &why).has_value(), c.decoded) << c.what << ": " << why;
  }
  // A count of four thousand million over a few bytes allocates nothing before it is refused.
  std::vector<uint8_t> huge = EncodeRecovery(RecoveryData{});
  // Bytes 44 to 47 are the whole satellite count; with all bits set it reads 4294967295.
  for (size_t i = 0; i < 4; ++i) huge[kBodyAt + 4 + 4 + 8 + 4 + i] = 0xFF;
  EXPECT_FALSE(DecodeRecovery(Resealed(huge)));
  EXPECT_FALSE(DecodeRecovery(std::vector<uint8_t>(kLargestRecoveryCopy + 1)));
}

}  // namespace
}  // namespace tivane
