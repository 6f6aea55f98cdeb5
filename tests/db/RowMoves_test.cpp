// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowMoves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/Editing.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// Runs the drops as the window does (the rows and targets taken before the first drop) over
// satellites named A-J.
std::string Dropped(const std::vector<RowDrop>& drops) {
  if (drops.empty()) return "stays";
  ChannelDatabase db;
  for (char name : std::string("ABCDEFGHIJ")) {
    db.AppendSatellite(testing::MakeSatellite(static_cast<uint8_t>(name), std::string(1, name)));
  }
  std::vector<SatelliteNode> rows;
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) rows.push_back(it);
  std::vector<std::pair<std::vector<SatelliteNode>, SatelliteNode>> moves;
  for (const RowDrop& drop : drops) {
    std::vector<SatelliteNode> dragged;
    for (int row : drop.rows) dragged.push_back(rows[row]);
    moves.emplace_back(dragged, drop.target < rows.size() ? rows[drop.target] : db.Satellites().end());
  }
  for (const auto& [dragged, target] : moves) MoveSatellites(db, dragged, target);
  std::string names;
  for (const SatelliteRecord& s : db.Satellites()) names += s.Name();
  return names;
}

std::string RowsText(const std::vector<int>& rows) {
  std::string text;
  for (int row : rows) text += std::to_string(row) + " ";
  return text;
}

TEST(RowMoves, KeyboardMovesKeepTheGapsOrGatherAtAnEnd) {
  struct Case {
    std::vector<int> selected;
    RowMove move;
    const char* expected;
  };
  const Case cases[] = {
      {{2}, RowMove::Up, "ACBDEFGHIJ"},
      {{2, 3}, RowMove::Up, "ACDBEFGHIJ"},
      {{1, 4}, RowMove::Up, "BACEDFGHIJ"},  // each row one place, the gap kept
      {{1, 3, 4, 7}, RowMove::Up, "BADECFHGIJ"},
      {{0}, RowMove::Up, "stays"},
      {{0, 1}, RowMove::Up, "stays"},
      {{0, 3}, RowMove::Up, "ABDCEFGHIJ"},  // the top row stays, the other moves on
      {{2}, RowMove::Down, "ABDCEFGHIJ"},
      {{7, 8}, RowMove::Down, "ABCDEFGJHI"},  // next to the end: moved last
      {{9}, RowMove::Down, "stays"},
      {{2, 9}, RowMove::Down, "ABDCEFGHIJ"},
      {{2, 4}, RowMove::Down, "ABDCFEGHIJ"},
      {{3, 4}, RowMove::Top, "DEABCFGHIJ"},
      {{2, 5}, RowMove::Top, "CFABDEGHIJ"},  // gathered at the top
      {{0, 1}, RowMove::Top, "stays"},
      {{1, 3}, RowMove::Bottom, "ACEFGHIJBD"},
      {{8, 9}, RowMove::Bottom, "stays"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dropped(MoveDrops(10, c.selected, c.move)), c.expected)
        << "rows " << RowsText(c.selected) << "move " << static_cast<int>(c.move);
  }
}

TEST(RowMoves, NothingSelectedStays) {
  EXPECT_TRUE(MoveDrops(6, {}, RowMove::Top).empty());
  EXPECT_TRUE(MoveDrops(0, {}, RowMove::Down).empty());
  EXPECT_TRUE(PositionDrops(6, {}, 3).empty());
}

TEST(RowMoves, RowsMovedToAPositionStartThere) {
  struct Case {
    std::vector<int> selected;
    int position;
    const char* expected;
  };
  const Case cases[] = {
      {{1}, 5, "ACDEBFGHIJ"},        // down: No. 2 becomes No. 5
      {{2, 4}, 8, "ABDFGHICEJ"},     // down, two rows: No. 8 and 9
      {{7}, 2, "AHBCDEFGIJ"},        // up
      {{6, 8}, 1, "GIABCDEFHJ"},
      {{0}, 10, "BCDEFGHIJA"},       // the last place
      {{0, 1}, 10, "CDEFGHIJAB"},    // past the last place that fits: last
      {{0}, 500, "BCDEFGHIJA"},
      {{3}, 0, "DABCEFGHIJ"},
      {{3}, 4, "stays"},
      {{8, 9}, 9, "stays"},
      {{8, 9}, 10, "stays"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dropped(PositionDrops(10, c.selected, c.position)), c.expected)
        << "rows " << RowsText(c.selected) << "position " << c.position;
  }
}

}  // namespace
}  // namespace tivane
