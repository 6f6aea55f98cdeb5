// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DishTable.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// `angle` is in tenths of a degree without a sign, 192 for 19.2; the direction field, 1 for west,
// carries the side.
SatelliteRecord Satellite(int16_t angle, bool west, const std::string& name = "SAT") {
  SatelliteRecord s = testing::MakeSatellite(0, name, angle);
  s.SetDirection(west ? 1 : 0);
  return s;
}

TEST(DishTable, LongitudeColumn) {
  EXPECT_EQ(DishLongitudeText(Satellite(192, false)), "E 19.2");
  EXPECT_EQ(DishLongitudeText(Satellite(50, true)), "W 5.0");
  EXPECT_EQ(DishLongitudeText(Satellite(1800, true)), "W 180.0");
  // West comes out negative here, while the text column shows the letter and a positive number.
  EXPECT_DOUBLE_EQ(DishSatelliteLongitude(Satellite(50, true)), -5.0);
}

TEST(DishTable, RowsInListOrderWithTheirResults) {
  // The site is 10E 50N, as in the dish angle tests, so the first two rows must give the same
  // angles. The third satellite, at 80E, is 70 degrees away and beyond the limit.
  SatelliteList satellites = {Satellite(192, false, "ASTRA"), Satellite(50, true, "ATLANTIC"),
                              Satellite(800, false, "FAR")};
  const std::vector<DishRow> rows = DishTableRows(satellites, 10, 50);
  // Stops the test here on a wrong count, as the lines below index the rows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[0].name, "ASTRA");
  EXPECT_EQ(rows[0].longitude, "E 19.2");
  EXPECT_NEAR(std::stod(rows[0].orientation), -11.94, 0.005);
  EXPECT_NEAR(std::stod(rows[0].elevation), 32.03, 0.005);
  // The point and six decimals make 7 characters.
  EXPECT_EQ(rows[0].orientation.size() - rows[0].orientation.find('.'), 7u);  // "%f"
  EXPECT_NEAR(rows[0].orientationValue, -11.94, 0.005);
  EXPECT_EQ(rows[1].number, "2");
  EXPECT_EQ(rows[1].longitude, "W 5.0");
  EXPECT_NEAR(rows[1].orientationValue, 19.28, 0.005);
  // A satellite that cannot be seen from the site shows 0 in both result columns.
  EXPECT_EQ(rows[2].orientation, "0.000000");
  EXPECT_EQ(rows[2].elevation, "0.000000");
  // The numeric value is zero as well, not just its text.
  EXPECT_EQ(rows[2].orientationValue, 0.0f);
}

TEST(DishTable, NoSatellitesNoRows) { EXPECT_TRUE(DishTableRows({}, 10, 50).empty()); }

}  // namespace
}  // namespace tivane
