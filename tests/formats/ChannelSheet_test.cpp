// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ChannelSheet.h"

#include <gtest/gtest.h>

#include <iterator>

#include "support/SheetFixture.h"

namespace tivane {
namespace {

// Checks how a channel database is flattened into rows that each carry their own transponder and
// satellite values. The first test takes the whole database, the second narrows it with a
// SheetChoice. The expected values belong to the SheetDatabase fixture, so a change there must be
// followed here.
TEST(ChannelSheet, RowsSpellOutTransponderAndSatelliteInListOrder) {
  const ChannelDatabase db = testing::SheetDatabase();
  const ChannelSheet sheet = BuildChannelSheet(db);
  ASSERT_EQ(sheet.tv.size(), 4u);
  ASSERT_EQ(sheet.radio.size(), 1u);
  const SheetProgram& first = sheet.tv[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.name, "Das Erste");
  EXPECT_EQ(first.satellite, "Astra 19.2E");
  // Positions are in tenths of a degree, so 192 is 19.2 east.
  EXPECT_EQ(first.position, 192);
  EXPECT_EQ(FrequencyText(first), "11493 H");
  EXPECT_EQ(first.symbolRate, 22000u);
  EXPECT_EQ(FavouriteGroupsText(first.favourites), "1 3");
  EXPECT_TRUE(sheet.tv[1].lock);
  EXPECT_TRUE(sheet.tv[2].scrambled);
  EXPECT_EQ(FrequencyText(sheet.tv[3]), "10992 V");
  EXPECT_EQ(sheet.radio[0].list, ProgramListKind::Radio);
  ASSERT_EQ(sheet.satellites.size(), 2u);
  EXPECT_EQ(sheet.satellites[1].diseqc, "DisEqC1.0 B");
  EXPECT_EQ(sheet.satellites[0].transponders, 2);
  EXPECT_EQ(sheet.tvCount, 4);
}

TEST(ChannelSheet, ASelectionKeepsEachProgramsPlaceInItsList) {
  const ChannelDatabase db = testing::SheetDatabase();
  SheetChoice choice;
  choice.radio = false;
  choice.satellites = false;
  // begin plus 2 is the third TV program. Its number stays 3 although it is the only row, because
  // it tells the place in the list.
  choice.onlyTv = std::vector<ProgramNode>{std::next(db.TvPrograms().begin(), 2)};
  const ChannelSheet sheet = BuildChannelSheet(db, choice);
  ASSERT_EQ(sheet.tv.size(), 1u);
  EXPECT_EQ(sheet.tv[0].number, 3);
  EXPECT_TRUE(sheet.radio.empty());
  EXPECT_TRUE(sheet.satellites.empty());
}

}  // namespace
}  // namespace tivane
