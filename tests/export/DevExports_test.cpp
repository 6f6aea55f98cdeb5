// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DevExports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/AtomicFile.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

// Tests the developer exports, which write satellites, transponders, TV programs and radio
// programs to four files, as text or as raw record bytes. A fixed clock makes the file names known
// in advance, and the returned list of paths shows which files were written. The clock's 30
// seconds do not appear in the names, so exports made with one clock share them. The last test
// goes through RunDevExport, which normalises the database itself as well as choosing the format
// by key.
Clock FixedClock(int year, int month, int day, int hour, int minute) {
  return [=] { return LocalTime{year, month, day, hour, minute, 30}; };
}


TEST(DevExports, PrefixCarriesTheLocalTime) {
  EXPECT_EQ(DevExportPrefix({2012, 3, 15, 10, 7, 0}), "12_03_15_10_07_");
  // The seconds are dropped without rounding: 00:59:59 stays 00_59, and single digits are padded
  // with a zero.
  EXPECT_EQ(DevExportPrefix({2026, 12, 1, 0, 59, 59}), "26_12_01_00_59_");
}

TEST(DevExports, TextListsOfTwoSatellites) {
  const ChannelDatabase db = testing::BuildDatabase(2, 3, 10);
  testing::TempFolder folder;
  const auto written = ExportTextLists(db, folder.Path(), FixedClock(2012, 3, 15, 10, 7));
  const std::string prefix = folder.Path() + "/12_03_15_10_07_";
  EXPECT_EQ(written, (std::vector<std::string>{prefix + "sat.txt", prefix + "tp.txt",
                                               prefix + "tv.txt", prefix + "radio.txt"}));
  const std::string sat = testing::ReadTestFile(prefix + "sat.txt");
  // Two records of 52 bytes give 104 values, each followed by a comma, the last one included.
  EXPECT_EQ(std::count(sat.begin(), sat.end(), ','), 104);
  EXPECT_EQ(std::count(sat.begin(), sat.end(), '\n'), 6);
  // With 16 values to a line, 104 values fill six lines and leave 8, at five characters each
  // ("0x0a,"). No line break follows that partial line.
  EXPECT_EQ(sat.substr(sat.rfind('\n') + 1).size(), 8u * 5);
  const std::string tv = testing::ReadTestFile(prefix + "tv.txt");
  // The ten programs are split into nine TV and one radio, each 104 bytes long.
  EXPECT_EQ(std::count(tv.begin(), tv.end(), ','), 9 * 104);
  EXPECT_EQ(testing::ReadTestFile(prefix + "radio.txt").substr(0, 5), "0x0a,");  // ServiceID 10, low byte
}

TEST(DevExports, BinaryListsAreTheRecordsAsHeld) {
  const ChannelDatabase db = testing::BuildDatabase(2, 3, 10);
  testing::TempFolder folder;
  const auto written = ExportBinaryLists(db, folder.Path(), FixedClock(2012, 3, 15, 10, 7));
  ASSERT_EQ(written.size(), 4u);
  const std::string sat = testing::ReadTestFile(written[0]);
  ASSERT_EQ(sat.size(), 104u);
  // The second half must equal the last satellite held, so the file has no header and keeps the
  // list order.
  EXPECT_EQ(sat.substr(52),
            std::string(reinterpret_cast<const char*>(db.Satellites().back().Bytes().data()), 52));
  EXPECT_EQ(testing::ReadTestFile(written[1]).size(), 3u * 28);
  EXPECT_EQ(testing::ReadTestFile(written[2]).size(), 9u * 104);
  EXPECT_EQ(testing::ReadTestFile(written[3]).size(), 104u);
}

TEST(DevExports, EmptyListsGiveEmptyFiles) {
  testing::TempFolder folder;
  for (const auto& path :
       ExportTextLists(ChannelDatabase(), folder.Path(), FixedClock(2012, 1, 1, 0, 0))) {
    EXPECT_EQ(testing::ReadTestFile(path), "") << path;
  }
}

TEST(DevExports, SecondExportInTheSameMinuteReplacesTheFiles) {
  testing::TempFolder folder;
  const Clock clock = FixedClock(2012, 3, 15, 10, 7);
  (void)ExportBinaryLists(testing::BuildDatabase(3, 3, 3), folder.Path(), clock);
  const auto written = ExportBinaryLists(testing::BuildDatabase(1, 1, 1), folder.Path(), clock);
  EXPECT_EQ(testing::ReadTestFile(written[0]).size(), 52u);
  // Four entries mean that the second run reused the names and left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            4);
}

TEST(DevExports, FolderThatCannotBeWrittenSkipsEveryFile) {
  EXPECT_TRUE(ExportTextLists(testing::BuildDatabase(1, 1, 1), "/nonexistent/folder",
                              FixedClock(2012, 1, 1, 0, 0))
                  .empty());
}

TEST(DevExports, KeyChoosesTheExportAfterNormalising) {
  struct Case {
    DevExportKey key;
    size_t files;
  };
  const Case cases[] = {{DevExportKey::T, 4}, {DevExportKey::B, 4}, {DevExportKey::A, 0}};
  for (const Case& c : cases) {
    ChannelDatabase db;
    // IDs 7 and 9 differ from the records' position 0, so the renumbering shows.
    db.AppendSatellite(testing::MakeSatellite(7, "SAT"));
    db.AppendTransponder(testing::MakeTransponder(7, 9));
    testing::TempFolder folder;
    const auto written = RunDevExport(db, c.key, folder.Path(), FixedClock(2012, 1, 1, 0, 0));
    EXPECT_EQ(written.size(), c.files);
    EXPECT_EQ(db.Satellites().front().SatID(), 0);  // normalised for every key
    EXPECT_EQ(db.Transponders().front().TpID(), 0);
  }
  // Both formats write four files, so only the extension can show that T chose text. An empty
  // database is enough for that.
  ChannelDatabase db;
  testing::TempFolder folder;
  const auto written =
      RunDevExport(db, DevExportKey::T, folder.Path(), FixedClock(2012, 1, 1, 0, 0));
  ASSERT_EQ(written.size(), 4u);
  EXPECT_NE(written[0].find(".txt"), std::string::npos);
}

}  // namespace
}  // namespace tivane
