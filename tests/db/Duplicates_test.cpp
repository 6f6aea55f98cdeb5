// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Duplicates.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeTransponder;

// Checks which rows the duplicate finders report for programs and transponders. Each test fills a
// database, turns one of its lists into a vector of iterators with this helper, and compares the
// returned row numbers, counted from 0. The first row of a group is not reported, only the later
// ones.
template <typename List>
std::vector<typename List::const_iterator> AllNodes(const List& list) {
  std::vector<typename List::const_iterator> nodes;
  for (auto it = list.begin(); it != list.end(); ++it) nodes.push_back(it);
  return nodes;
}

TEST(Duplicates, ProgramsWithServiceIdAndTransponderOfAnEarlierRow) {
  ChannelDatabase db;
  struct {
    uint16_t tp;
    uint16_t sid;
  } programs[] = {
      {1, 10}, {1, 11}, {2, 10}, {1, 10}, {1, 11}, {1, 10}, {3, 12},
  };
  // All programs share the name "P", so a name alone must not make a duplicate.
  for (const auto& p : programs)
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(p.tp, 0, "P", p.sid));
  // Row 2 repeats service ID 10 on another transponder and stays out; rows 3 and 5 repeat row 0,
  // and row 4 repeats row 1.
  EXPECT_EQ(DuplicateProgramRows(AllNodes(db.TvPrograms())), (std::vector<int>{3, 4, 5}));
}

TEST(Duplicates, TranspondersWithinTwoMegahertzOfTheSamePolarisation) {
  ChannelDatabase db;
  struct {
    uint8_t sat;
    uint32_t freq;
    uint32_t pol;
  } tps[] = {
      {0, 11000000, 0},  // first of its group
      {0, 11002000, 0},  // 2 MHz: duplicate
      {0, 11002001, 1},  // other polarisation
      {0, 10997999, 0},  // 2.001 MHz below: not a duplicate
      {1, 11000000, 0},  // other satellite
      {0, 11001000, 1},  // within 2 MHz of row 2
  };
  uint16_t id = 0;
  // Each transponder gets its own ID, so a match can only come from the other values.
  for (const auto& t : tps)
    db.AppendTransponder(MakeTransponder(t.sat, id++, t.freq, 27500, t.pol));
  // Row 5 is 1001 kHz from row 2. It is also near row 0, but there the polarisation differs.
  EXPECT_EQ(DuplicateTransponderRows(AllNodes(db.Transponders())), (std::vector<int>{1, 5}));
}

TEST(Duplicates, NoneInAnEmptyOrCleanList) {
  EXPECT_TRUE(DuplicateProgramRows({}).empty());
  ChannelDatabase db = testing::BuildDatabase(3, 30, 100);
  EXPECT_TRUE(DuplicateProgramRows(AllNodes(db.TvPrograms())).empty());
}

}  // namespace
}  // namespace tivane
