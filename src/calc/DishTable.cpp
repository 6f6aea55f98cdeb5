// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DishTable.h"

#include "calc/DishAngles.h"
#include "common/TextFormat.h"

namespace tivane {

// Turns satellite records into rows for the dish table, holding the angles both as numbers and as
// text. DishTableRows numbers the satellites from 1 in list order, and DishTableRow asks
// ComputeDishAngles for each one. Angles are stored in tenths of a degree: 192 gives 19 and 2,
// shown as "E 19.2".
std::string DishLongitudeText(const SatelliteRecord& satellite) {
  const int angle = satellite.Angle();
  return FormatText(satellite.Direction() ? "W %d.%d" : "E %d.%d", angle / 10, angle % 10);
}

// An Angle of 50 with a Direction other than 0 gives -5.0.
double DishSatelliteLongitude(const SatelliteRecord& satellite) {
  return SignedAngle(satellite.Angle() * 0.1, satellite.Direction() == 0);
}

DishRow DishTableRow(int index, const SatelliteRecord& satellite, double siteLongitude,
                     double siteLatitude) {
  DishRow row;
  row.number = std::to_string(index + 1);
  row.name = satellite.Name();
  row.longitude = DishLongitudeText(satellite);
  (void)ComputeDishAngles(siteLongitude, siteLatitude, DishSatelliteLongitude(satellite),
                          row.orientationValue, row.elevationValue);
  // For a satellite out of reach ComputeDishAngles leaves the row's initial 0, so both texts read
  // "0.000000".
  row.orientation = FormatText("%f", static_cast<double>(row.orientationValue));
  row.elevation = FormatText("%f", static_cast<double>(row.elevationValue));
  return row;
}

std::vector<DishRow> DishTableRows(const SatelliteList& satellites, double siteLongitude,
                                   double siteLatitude) {
  std::vector<DishRow> rows;
  rows.reserve(satellites.size());
  int index = 0;
  for (const SatelliteRecord& satellite : satellites) {
    rows.push_back(DishTableRow(index++, satellite, siteLongitude, siteLatitude));
  }
  return rows;
}

}  // namespace tivane
