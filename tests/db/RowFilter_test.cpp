// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

TEST(RowFilter, ProgramsByNameAndNumbers) {
  ChannelDatabase db;
  db.AppendTransponder(testing::MakeTransponder(0, 5, 11494000, 22000));
  ProgramRecord latin = testing::MakeProgram(5, 0,
                                             "\xC9"
                                             "cole TV",
                                             0x1A2B);  // "École TV"
  latin.SetAC3Pid(0x8000 | 340);
  ProgramRecord table = testing::MakeProgram(5, 0,
                                             "\x05"
                                             "\xC9"
                                             "CRAN",
                                             77);  // other table
  ProgramRecord orphan = testing::MakeProgram(9, 0, "Orphan", 11494);
  std::vector<ProgramNode> rows = {db.AppendProgram(ProgramListKind::Tv, latin),
                                   db.AppendProgram(ProgramListKind::Tv, table),
                                   db.AppendProgram(ProgramListKind::Tv, orphan)};
  struct Case {
    const char* text;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"", {0, 1, 2}},
      {"\xE9"
       "cole",
       {0}},  // Latin-1 letters fold
      {"\xE9"
       "cran",
       {}},  // not in another character table
      {"cran", {1}},
      {"tv", {0}},
      {"6699", {0}},  // service id in decimal
      {"1a2b", {0}},  // ... and as the list shows it
      {"0x4d", {1}},
      {"340", {0}},          // AC3 PID without its flag bit
      {"102", {0, 1, 2}},    // audio PID of every program
      {"11494", {0, 1, 2}},  // frequency in MHz, the orphan by service id
      {"11494000", {0, 1}},
      {"22000", {0, 1}},
      {"77", {1}},
      {"nothing", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchingRows(db, rows, RowFilter(c.text)), c.expected) << c.text;
  }
}

TEST(RowFilter, TranspondersAndSatellites) {
  ChannelDatabase db;
  db.AppendSatellite(testing::MakeSatellite(0, "Astra 19.2E"));
  db.AppendSatellite(testing::MakeSatellite(1, "Hot Bird"));
  TransponderRecord t = testing::MakeTransponder(0, 0, 12603000, 27500);
  t.SetTsID(1049);
  t.SetNetID(1);
  db.AppendTransponder(t);
  db.AppendTransponder(testing::MakeTransponder(0, 1, 10700000, 22000));
  std::vector<TransponderNode> tps = {db.Transponders().begin(),
                                      std::next(db.Transponders().begin())};
  std::vector<SatelliteNode> sats = {db.Satellites().begin(), std::next(db.Satellites().begin())};
  EXPECT_EQ(MatchingRows(tps, RowFilter("12603")), std::vector<int>{0});
  EXPECT_EQ(MatchingRows(tps, RowFilter("1049")), std::vector<int>{0});
  EXPECT_EQ(MatchingRows(tps, RowFilter("22000")), std::vector<int>{1});
  EXPECT_EQ(MatchingRows(tps, RowFilter("H")), std::vector<int>{});
  EXPECT_EQ(MatchingRows(sats, RowFilter("BIRD")), std::vector<int>{1});
  EXPECT_EQ(MatchingRows(sats, RowFilter("19")), std::vector<int>{0});
}

}  // namespace
}  // namespace tivane
