// SPDX-License-Identifier: GPL-3.0-or-later
// How to point a dish at a geostationary satellite: orientation and elevation.
#pragma once

namespace tivane {

// The largest longitude difference between site and satellite that is accepted (degrees).
constexpr double kDishMaxLongitudeDifference = 65.0;

enum class DishResult { Computed = 1, NotUsable = -1 };

// Signed angles in degrees: east and north positive, west and south negative. The orientation is
// the angle from the meridian (negative towards a satellite east of a site in the north), the
// elevation the angle above the horizon. A satellite more than 65 degrees of longitude away is
// not usable and leaves both outputs as they were.
[[nodiscard]] DishResult ComputeDishAngles(double siteLongitude, double siteLatitude,
                                           double satelliteLongitude, float& orientation,
                                           float& elevation);

// A typed value as a signed angle: as typed when the first hemisphere ("East" or "North") is
// chosen, negated otherwise.
[[nodiscard]] double SignedAngle(double value, bool firstHemisphere);

}  // namespace tivane
