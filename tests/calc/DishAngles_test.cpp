// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DishAngles.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(DishAngles, ComputedExamples) {
  struct Case {
    const char* what;
    double siteLon, siteLat, satLon;
    float orientation, elevation;
  };
  // Angles in degrees, east and north positive. The pairs pin the signs: from a northern site a
  // satellite to the east has a negative orientation, from a southern one a positive. 170 to -175
  // is 15 degrees eastward across the date line, so it must match the case from -10 to 5.
  const Case cases[] = {
      {"19.2E from 10E 50N", 10, 50, 19.2, -11.94f, 32.03f},
      {"5W from 10E 50N", 10, 50, -5, 19.28f, 30.94f},
      {"19.2E from 10E 33S", 10, -33, 19.2, 16.56f, 50.35f},
      {"same meridian", 10, 50, 10, 0, 32.70f},
      {"latitude 0", 10, 0, 19.2, 90, 90},
      {"180E and 180W are one meridian", 180, 50, -180, 0, 32.70f},
      {"the short way round the date line", 170, 50, -175, -19.28f, 30.94f},
      {"west site, east satellite", -10, 50, 5, -19.28f, 30.94f},
      {"west site, the short way round", -170, 50, 175, 19.28f, 30.94f},
      {"65 degrees is still accepted", 0, 50, 65, -70.34f, 7.15f},
  };
  for (const Case& c : cases) {
    // Start values no case expects, so an output left unwritten shows up.
    float orientation = 123, elevation = 456;
    ASSERT_EQ(ComputeDishAngles(c.siteLon, c.siteLat, c.satLon, orientation, elevation),
              DishResult::Computed)
        << c.what;
    // Half a unit of the second decimal, the precision of the expected values.
    EXPECT_NEAR(orientation, c.orientation, 0.005) << c.what;
    EXPECT_NEAR(elevation, c.elevation, 0.005) << c.what;
  }
}

TEST(DishAngles, SatelliteTooFarAwayLeavesTheOutputs) {
  // From 10E these are 70, 66 and 65.0001 degrees away, the last just past the 65 accepted above.
  const double satellites[] = {80, -56, 75.0001};
  for (double satLon : satellites) {
    float orientation = 1.5f, elevation = 2.5f;
    EXPECT_EQ(ComputeDishAngles(10, 50, satLon, orientation, elevation), DishResult::NotUsable)
        << satLon;
    EXPECT_EQ(orientation, 1.5f);
    EXPECT_EQ(elevation, 2.5f);
  }
}

TEST(DishAngles, SignedAngleNegatesTheSecondHemisphere) {
  // The flag is true for the hemisphere that keeps its sign.
  EXPECT_EQ(SignedAngle(19.2, true), 19.2);
  EXPECT_EQ(SignedAngle(19.2, false), -19.2);
}

}  // namespace
}  // namespace tivane
