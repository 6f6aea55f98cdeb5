// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DishAngles.h"

#include <cmath>

namespace tivane {
namespace {

// The receiver's own approximation of pi, kept so that results match its installers' tables.
constexpr double kPi = 3.1415926;
constexpr double kDegreesToRadians = kPi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / kPi;
// The earth's radius over the geostationary orbit's radius.
constexpr double kEarthToOrbitRatio = 0.151;

}  // namespace

DishResult ComputeDishAngles(double siteLongitude, double siteLatitude, double satelliteLongitude,
                             float& orientation, float& elevation) {
  const double ls = siteLongitude;
  const double lt = satelliteLongitude;
  const bool sameMeridian = ls == lt || (ls == -lt && static_cast<int>(std::fabs(ls)) == 180);
  double delta = 0;
  int side = 0;  // +1 the satellite lies east of the site, -1 west
  if (!sameMeridian) {
    if ((ls >= 0 && lt >= 0) || (ls < 0 && lt <= 0)) {
      delta = ls > lt ? ls - lt : lt - ls;
      side = ls > lt ? -1 : 1;
    } else if (ls >= 0) {
      const double d = ls - lt;
      delta = d <= 180 ? d : 360 - d;
      side = d <= 180 ? -1 : 1;
    } else {
      const double d = lt - ls;
      delta = d <= 180 ? d : 360 - d;
      side = d <= 180 ? 1 : -1;
    }
  }
  if (delta > kDishMaxLongitudeDifference) return DishResult::NotUsable;

  if (siteLatitude > 0) side = -side;
  const double latitude = std::fabs(siteLatitude);
  float newOrientation = 0;
  if (!sameMeridian) {
    // At latitude 0 the quotient is infinite and the angle 90 degrees.
    const double angle =
        std::atan(std::tan(delta * kDegreesToRadians) / std::sin(latitude * kDegreesToRadians)) *
        kRadiansToDegrees;
    newOrientation = static_cast<float>(side >= 0 ? angle : -angle);
  }
  float newElevation = 90;
  if (siteLatitude != 0) {
    const double x = std::cos(delta * kDegreesToRadians) * std::cos(latitude * kDegreesToRadians);
    newElevation = static_cast<float>(std::atan((x - kEarthToOrbitRatio) / std::sqrt(1 - x * x)) *
                                      kRadiansToDegrees);
  }
  orientation = newOrientation;
  elevation = newElevation;
  return DishResult::Computed;
}

double SignedAngle(double value, bool firstHemisphere) { return firstHemisphere ? value : -value; }

}  // namespace tivane
