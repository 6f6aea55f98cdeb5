// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryFile.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

RecoveryData SampleData() {
  RecoveryData data;
  data.db = testing::BuildDatabase(3, 7, 25, true);
  data.db.AppendSatellite(testing::PatternRecord<SatelliteRecord>(1));
  data.db.AppendProgram(ProgramListKind::Radio, testing::PatternRecord<ProgramRecord>(2));
  data.db.SetUnlinkedImage(true);
  data.db.SetModified(true);
  std::vector<uint8_t> dbm = DbmTemplate::Blank().Bytes();
  dbm[100] = 0x5A;
  data.dbmTemplate = DbmTemplate::FromBytes(dbm);
  data.fileName = "/home/jürgen/Kanäle.DBM";
  data.fileIsDbm = true;
  data.undoPosition = 17;
  data.writtenAt = 1798070400;
  return data;
}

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
  std::vector<uint8_t> lyingCount = EncodeRecovery(RecoveryData{});
  // The satellite count follows the 16-byte magic, format, flags, undo, time and name size.
  lyingCount[16 + 4 + 4 + 4 + 8 + 4] = 0xFF;
  std::vector<uint8_t> longer = whole;
  longer.push_back(0);
  std::vector<uint8_t> otherFormat = whole;
  otherFormat[16] = 2;
  const Case cases[] = {
      {"empty", {}},
      {"cut in the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 20)},
      {"cut in the records", std::vector<uint8_t>(whole.begin(), whole.begin() + 400)},
      {"cut in the template", std::vector<uint8_t>(whole.begin(), whole.end() - 1)},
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

}  // namespace
}  // namespace tivane
