// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/BulkChanges.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// The change goes to the first and third of three rows, so the middle one shows whether a row
// outside the given list keeps its bytes.
TEST(BulkChanges, SetsAndClearsEachFieldOnTheGivenRowsOnly) {
  using Field = BulkChange::Field;
  struct Case {
    BulkChange change;
    uint32_t (*read)(const ProgramRecord&);
    uint32_t expected;
  };
  // Favourite n is bit n - 1 of the mask. From the starting 0x40, setting 1 gives 0x41, setting 8
  // gives 0x40 | 0x80 = 0xC0, and clearing 7 gives 0.
  const Case cases[] = {
      {{Field::Lock, 1, true}, [](const ProgramRecord& p) { return p.Lock(); }, 1},
      {{Field::Skip, 1, false}, [](const ProgramRecord& p) { return p.Skip(); }, 0},
      {{Field::Scrambled, 1, true}, [](const ProgramRecord& p) { return p.FreeCA(); }, 1},
      {{Field::Favourite, 1, true},
       [](const ProgramRecord& p) { return uint32_t{p.Favourite()}; },
       0x41},
      {{Field::Favourite, 8, true},
       [](const ProgramRecord& p) { return uint32_t{p.Favourite()}; },
       0xC0},
      {{Field::Favourite, 7, false},
       [](const ProgramRecord& p) { return uint32_t{p.Favourite()}; },
       0x00},
  };
  for (const Case& c : cases) {
    ChannelDatabase db;
    std::vector<ProgramNode> nodes;
    for (int i = 0; i < 3; ++i) {
      ProgramRecord r = testing::MakeProgram(0, 0);
      // Skip and one favourite start set: the clearing cases need something to clear, and the
      // setting cases show that the other favourite bit survives.
      r.SetFavourite(0x40);  // Fav7
      r.SetSkip(1);
      nodes.push_back(db.AppendProgram(ProgramListKind::Radio, r));
    }
    const ProgramRecord untouched = *nodes[1];
    EXPECT_EQ(ApplyBulkChange(db, ProgramListKind::Radio, {nodes[0], nodes[2]}, c.change), 2);
    EXPECT_EQ(c.read(*nodes[0]), c.expected);
    EXPECT_EQ(c.read(*nodes[2]), c.expected);
    EXPECT_EQ(*nodes[1], untouched);
    EXPECT_TRUE(db.Modified());
  }
}

// The result counts rows that changed, not rows given: Skip is already 0 here, so one row gives 0.
// Appending alone does not set Modified either.
TEST(BulkChanges, NoChangeLeavesModifiedAlone) {
  ChannelDatabase db;
  const ProgramNode node = db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0));
  EXPECT_EQ(ApplyBulkChange(db, ProgramListKind::Tv, {node}, {BulkChange::Field::Skip, 1, false}),
            0);
  EXPECT_FALSE(db.Modified());
}

}  // namespace
}  // namespace tivane
