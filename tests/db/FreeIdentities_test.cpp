// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FreeIdentities.h"

#include <gtest/gtest.h>

#include "db/ChannelDatabase.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// Checks how free IDs are handed out, first from a hand-filled FreeIdentities, then from one
// filled with the IDs a database uses. Take gives the smallest free ID and counts it as used, so
// with a limit of 4 and 0 and 2 in use it yields 1, 3 and from then on nullopt.
TEST(FreeIdentities, HandsOutTheSmallestFreeOnesUntilNoneIsLeft) {
  FreeIdentities ids(4);
  ids.Use(0);
  ids.Use(2);
  ids.Use(9);  // beyond the limit: never handed out anyway
  EXPECT_TRUE(ids.IsUsed(2));
  EXPECT_FALSE(ids.IsUsed(9));
  EXPECT_EQ(ids.Take(), 1u);
  EXPECT_EQ(ids.Take(), 3u);
  EXPECT_EQ(ids.Take(), std::nullopt);
  EXPECT_EQ(ids.Take(), std::nullopt);
}

TEST(FreeIdentities, OfADatabaseLeaveOutWhatItsRecordsUse) {
  ChannelDatabase db;
  db.AppendSatellite(testing::MakeSatellite(1, "One"));
  db.AppendTransponder(testing::MakeTransponder(1, 0, 11494000, 22000));
  db.AppendTransponder(testing::MakeTransponder(1, 2, 11700000, 27500));
  FreeIdentities sats = FreeSatelliteIds(db, kMaxSatellites);
  EXPECT_EQ(sats.Take(), 0u);
  EXPECT_EQ(sats.Take(), 2u);
  FreeIdentities tps = FreeTransponderIds(db, kMaxTransponders);
  EXPECT_EQ(tps.Take(), 1u);
  EXPECT_EQ(tps.Take(), 3u);
}

}  // namespace
}  // namespace tivane
