// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DvbText.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// The expected numbers are indexes into rows: 0 is latin, 1 is table, 2 is orphan. One typed text
// is tried against names, ids, PIDs and the values of the program's transponder.
TEST(RowFilter, ProgramsByNameAndNumbers) {
  ChannelDatabase db;
  db.AppendTransponder(testing::MakeTransponder(0, 5, 11494000, 22000));
  ProgramRecord latin = testing::MakeProgram(5, 0,
                                             "\xC9"
                                             "cole TV",
                                             0x1A2B);  // "École TV"
  // The top bit is a flag and not part of the PID, so typing 340 must find this program.
  latin.SetAC3Pid(0x8000 | 340);
  ProgramRecord table = testing::MakeProgram(5, 0,
                                             "\x05"
                                             "\xC9"
                                             "CRAN",
                                             77);  // other table
  // TpID 9 has no transponder, so no frequency or symbol rate can match this program. Its service
  // id is 11494 on purpose: that text finds it by the id and the other two by their frequency,
  // while 11494000 finds only those two.
  ProgramRecord orphan = testing::MakeProgram(9, 0, "Orphan", 11494);
  std::vector<ProgramNode> rows = {db.AppendProgram(ProgramListKind::Tv, latin),
                                   db.AppendProgram(ProgramListKind::Tv, table),
                                   db.AppendProgram(ProgramListKind::Tv, orphan)};
  struct Case {
    const char* text;
    std::vector<int> expected;
  };
  // 6699 and 1a2b are the same service id, 0x1A2B, in decimal and in hex; 0x4d is 77, the id of
  // the second program.
  const Case cases[] = {
      {"", {0, 1, 2}},
      {"\xC3\x89"
       "cole",
       {0}},  // Latin-1 letters fold
      {"\xC3\xA9"
       "cran",
       {1}},  // read through its own character table (ISO 8859-9)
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

TEST(RowFilter, NamesOfEveryCharacterSetAreFoundByTypingThem) {
  ChannelDatabase db;
  std::vector<ProgramNode> rows;
  // The names are written in UTF-8 and converted to their stored form with the given table. The u8
  // literals initialise const char pointers, which C++20 no longer allows because their type
  // becomes char8_t.
  for (const auto& [name, table] : std::vector<std::pair<const char*, uint8_t>>{
           {u8"\u041F\u0435\u0440\u0432\u044B\u0439 \u041A\u0430\u043D\u0430\u043B",
            0x01},                                                   // Cyrillic
           {u8"\u0395\u03A1\u03A4 \u0386\u03BB\u03C6\u03B1", 0x03},  // Greek
           {u8"\u00D6\u0052\u0046 eins", 0x00},                      // Latin-1, no table byte
       }) {
    const std::optional<std::string> stored = Utf8ToDvbName(name, table);
    // Utf8ToDvbName returns an optional, so a name that does not fit its table has to stop the
    // test before it is dereferenced.
    ASSERT_TRUE(stored.has_value()) << name;
    rows.push_back(db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, *stored, 1)));
  }
  struct Case {
    const char* typed;
    std::vector<int> expected;
  };
  // The typed texts differ in case from the stored names, so both sides have to be decoded and
  // folded to be compared; ASCII folding would not do for Cyrillic or Greek letters.
  const Case cases[] = {
      {u8"\u043F\u0435\u0440\u0432\u044B\u0439", {0}},  // lower case finds the capital
      {u8"\u041A\u0410\u041D\u0410\u041B", {0}},        // and upper case the small letters
      {u8"\u03B5\u03C1\u03C4", {1}},
      {u8"\u03AC\u03BB\u03C6\u03B1", {1}},  // with its accent
      {u8"\u00F6rf", {2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchingRows(db, rows, RowFilter(c.typed)), c.expected) << c.typed;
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
  // The iterators are gathered after the last append, and the results are positions in these
  // vectors.
  std::vector<TransponderNode> tps = {db.Transponders().begin(),
                                      std::next(db.Transponders().begin())};
  std::vector<SatelliteNode> sats = {db.Satellites().begin(), std::next(db.Satellites().begin())};
  // The frequency is matched in MHz, as the list shows it, though the record holds 12603000.
  EXPECT_EQ(MatchingRows(tps, RowFilter("12603")), std::vector<int>{0});
  EXPECT_EQ(MatchingRows(tps, RowFilter("1049")), std::vector<int>{0});
  EXPECT_EQ(MatchingRows(tps, RowFilter("22000")), std::vector<int>{1});
  // The letter H is expected to find neither transponder.
  EXPECT_EQ(MatchingRows(tps, RowFilter("H")), std::vector<int>{});
  // Satellite names are matched whatever their case, so BIRD finds "Hot Bird".
  EXPECT_EQ(MatchingRows(sats, RowFilter("BIRD")), std::vector<int>{1});
  EXPECT_EQ(MatchingRows(sats, RowFilter("19")), std::vector<int>{0});
}

}  // namespace
}  // namespace tivane
