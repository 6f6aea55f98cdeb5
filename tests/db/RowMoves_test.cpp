// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowMoves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/Editing.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// Runs the move as the window does (a drop onto the target row) over satellites named A-F.
std::string Moved(const std::vector<int>& selected, RowMove move) {
  ChannelDatabase db;
  for (char name : std::string("ABCDEF")) {
    db.AppendSatellite(testing::MakeSatellite(static_cast<uint8_t>(name), std::string(1, name)));
  }
  std::vector<SatelliteNode> rows;
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) rows.push_back(it);
  const std::optional<size_t> target = MoveTargetRow(rows.size(), selected, move);
  if (!target) return "stays";
  std::vector<SatelliteNode> dragged;
  for (int row : selected) dragged.push_back(rows[row]);
  MoveSatellites(db, dragged, *target < rows.size() ? rows[*target] : db.Satellites().end());
  std::string names;
  for (const SatelliteRecord& s : db.Satellites()) names += s.Name();
  return names;
}

TEST(RowMoves, KeyboardMovesAtBothEnds) {
  struct Case {
    std::vector<int> selected;
    RowMove move;
    const char* expected;
  };
  const Case cases[] = {
      {{2}, RowMove::Up, "ACBDEF"},
      {{2, 3}, RowMove::Up, "ACDBEF"},
      {{1, 4}, RowMove::Up, "BEACDF"},  // gathered in front of the row above the first
      {{0}, RowMove::Up, "stays"},
      {{0, 1}, RowMove::Up, "stays"},
      {{0, 3}, RowMove::Up, "ADBCEF"},  // the top row stays, the others close up
      {{2}, RowMove::Down, "ABDCEF"},
      {{3, 4}, RowMove::Down, "ABCFDE"},  // next to the end: moved last
      {{5}, RowMove::Down, "stays"},
      {{2, 5}, RowMove::Down, "ABDECF"},
      {{3, 4}, RowMove::Top, "DEABCF"},
      {{0, 1}, RowMove::Top, "stays"},
      {{1, 3}, RowMove::Bottom, "ACEFBD"},
      {{4, 5}, RowMove::Bottom, "stays"},
  };
  for (const Case& c : cases) {
    std::string rows;
    for (int row : c.selected) rows += std::to_string(row) + " ";
    EXPECT_EQ(Moved(c.selected, c.move), c.expected)
        << "rows " << rows << "move " << static_cast<int>(c.move);
  }
}

TEST(RowMoves, NothingSelectedStays) {
  EXPECT_FALSE(MoveTargetRow(6, {}, RowMove::Top));
  EXPECT_FALSE(MoveTargetRow(0, {}, RowMove::Down));
}

TEST(RowMoves, PositionTargetsThatRowOrTheEnd) {
  EXPECT_EQ(PositionTargetRow(6, 1), 0u);
  EXPECT_EQ(PositionTargetRow(6, 0), 0u);
  EXPECT_EQ(PositionTargetRow(6, 4), 3u);
  EXPECT_EQ(PositionTargetRow(6, 6), 5u);
  EXPECT_EQ(PositionTargetRow(6, 7), 6u);
  EXPECT_EQ(PositionTargetRow(6, 500), 6u);
}

}  // namespace
}  // namespace tivane
