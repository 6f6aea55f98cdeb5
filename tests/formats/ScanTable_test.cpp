// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ScanTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/MergedList.h"
#include "support/RealData.h"
#include "support/ReleasedRead.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

// Checks how a scan table in text form becomes a channel list, and how a text is recognised as
// such a table. The caller supplies the orbital position and satellite name, and each block of the
// text is either taken as a transponder or counted as left out. Most tests feed in small tables,
// one compares two ways of reading the same long text, and the last reads real tables. This sample
// mixes line endings, a named block header, a terrestrial block and one without a frequency, so
// four blocks yield two transponders.
constexpr const char* kTable =
    "# a scan table written for these tests\n"
    "[CHANNEL]\n"
    "\tDELIVERY_SYSTEM = DVBS\n"
    "\tFREQUENCY = 10719000\n"
    "\tPOLARIZATION = VERTICAL\n"
    "\tSYMBOL_RATE = 27500000\n"
    "\tINNER_FEC = 5/6\n"
    "\n"
    "[Kestrel mux 2]\r\n"
    "\tDELIVERY_SYSTEM = DVBS2\r\n"
    "\tFREQUENCY = 10775000\r\n"
    "\tPOLARIZATION = LEFT\r\n"
    "\tSYMBOL_RATE = 29900000\r\n"
    "[CHANNEL]\n"
    "\tDELIVERY_SYSTEM = DVBT\n"
    "\tFREQUENCY = 474000000\n"
    "[CHANNEL]\n"
    "\tDELIVERY_SYSTEM = DVBS\n"
    "\tPOLARIZATION = HORIZONTAL\n";

TEST(ScanTable, AReadThatReleasesWhatItPassedReadsTheSame) {
  // Long blocks: a block's delivery system is read before its frequency, many lines apart.
  const std::string text = testing::Repeated(
      "[CHANNEL #]\n\tDELIVERY_SYSTEM = DVBS2\n" +
          testing::Repeated("\t# comment line of the block\n", 40) +
          "\tFREQUENCY = 10719#\n\tPOLARIZATION = LEFT\n\tSYMBOL_RATE = 27500000\n"
          "\tMODULATION = PSK/8\n\tROLLOFF = 25\n",
      3000);
  const ChannelListRead whole = ReadScanTable(text, -300, "Meridian");
  // Makes the comparison below meaningful: two reads that both found nothing would also describe
  // themselves alike.
  ASSERT_EQ(whole.list.recordsRead, 3000);
  // Both reads must get the same position and name, or their descriptions could differ for reasons
  // unrelated to releasing text.
  EXPECT_EQ(
      testing::DescribeRead(testing::ReadReleasing(
          text,
          [](auto t, PassedText passed) { return ReadScanTable(t, -300, "Meridian", passed); })),
      testing::DescribeRead(whole));
}

TEST(ScanTable, EveryBlockIsATransponderOfTheGivenSatellite) {
  // Positions are in tenths of a degree, with west negative, so 30.0W is -300.
  const ChannelListRead read = ReadScanTable(kTable, -300, "Meridian-30.0W");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.list.recordsRead, 4);
  EXPECT_EQ(read.list.otherServices, 2);  // a DVB-T block and one without a frequency
  ASSERT_EQ(read.list.satellites.size(), 1u);
  const ListSatellite& sat = read.list.satellites[0];
  EXPECT_EQ(sat.position, -300);
  EXPECT_EQ(sat.name, "Meridian-30.0W");
  ASSERT_EQ(sat.transponders.size(), 2u);
  EXPECT_EQ(sat.transponders[0].frequency, 10719000u);
  // The table gives symbols per second and the list holds thousands: 27500000 becomes 27500. The
  // frequency keeps its number.
  EXPECT_EQ(sat.transponders[0].symbolRate, 27500u);
  EXPECT_EQ(sat.transponders[0].polarisation, 1);
  EXPECT_FALSE(sat.transponders[0].dvbS2);
  EXPECT_EQ(sat.transponders[1].polarisation, 2);
  EXPECT_EQ(sat.transponders[1].symbolRate, 29900u);
  EXPECT_TRUE(sat.transponders[1].dvbS2);
}

// A block whose frequency or symbol rate no satellite transponder has is skipped and counted;
// it neither becomes a 0 MHz transponder nor brings in a C-band satellite.
TEST(ScanTable, ImpossibleTuningIsSkippedAndCounted) {
  // The rows sit on both sides of each limit. Frequencies 2000000 and 13000000 are themselves
  // accepted, while 1999999 and 13000001 are not; symbol rate 70000000 passes and 70001000 fails.
  struct Case {
    const char* frequency;
    const char* symbolRate;
    bool taken;
  } cases[] = {
      {"0", "27500000", false},          {"4294967295", "27500000", false},
      {"1999999", "27500000", false},    {"2000000", "27500000", true},
      {"13000000", "27500000", true},    {"13000001", "27500000", false},
      {"10719000", "99000", false},      {"10719000", "70000000", true},
      {"10719000", "70001000", false},
  };
  for (const Case& c : cases) {
    const std::string table = std::string("[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = ") +
                              c.frequency + "\n\tSYMBOL_RATE = " + c.symbolRate + "\n";
    const ChannelListRead read = ReadScanTable(table, 130, "Hotbird-13.0E");
    // The list names the satellite even when its only block was refused, so indexing it below is
    // valid in both cases.
    ASSERT_EQ(read.list.satellites.size(), 1u) << c.frequency;
    EXPECT_EQ(read.list.satellites[0].transponders.size(), c.taken ? 1u : 0u)
        << c.frequency << " " << c.symbolRate;
    EXPECT_EQ(read.list.impossibleTuning, c.taken ? 0 : 1) << c.frequency << " " << c.symbolRate;
    // Merging is where an empty satellite drops out: the list still has one, but the database gets
    // none unless a transponder was taken.
    ChannelDatabase db = testing::MergedList(read.list, false);
    EXPECT_EQ(db.SatelliteCount(), c.taken ? 1 : 0) << c.frequency;
  }
}

TEST(ScanTable, RecognisedByItsBlocks) {
  EXPECT_TRUE(LooksLikeScanTable(kTable));
  // A block header alone is not enough without a delivery system, and in the next check the
  // delivery system comes before the header, which does not count either.
  EXPECT_FALSE(LooksLikeScanTable("[CHANNEL]\nFREQUENCY = 1\n"));
  EXPECT_FALSE(LooksLikeScanTable("DELIVERY_SYSTEM = DVBS\n[CHANNEL]\n"));
  EXPECT_FALSE(ReadScanTable("# nothing\n", 130, "x").ok);
}

class RealScanTables : public testing::RealDataTest {};

TEST_F(RealScanTables, BlocksAndDvbS2Blocks) {
  struct Case {
    std::string file;
    int position;
    int blocks;
    long dvbS2;
  };
  const Case cases[] = {{"transponders/Hotbird-13.0E", 130, 95, 4},
                        {"transponders/Astra-28.2E", 282, 83, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ChannelListRead read =
        ReadScanTable(testing::ReadTestFile(testing::RealDataPath(c.file)), c.position, c.file);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.list.recordsRead, c.blocks);
    const auto& transponders = read.list.satellites[0].transponders;
    // Matching the block count again here shows that no block of these files was skipped or folded
    // into another.
    EXPECT_EQ(transponders.size(), static_cast<size_t>(c.blocks));
    EXPECT_EQ(std::count_if(transponders.begin(), transponders.end(),
                            [](const ListTransponder& t) { return t.dvbS2; }),
              c.dvbS2);
  }
}

}  // namespace
}  // namespace tivane
