// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the dish calculator's satellite table, as its Import and Update fill them.
#pragma once

#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

struct DishRow {
  std::string number;          // "1", "2", ...
  std::string name;            // the satellite's Name
  std::string longitude;       // "E 19.2" / "W 5.0"
  std::string orientation;     // "%f"
  std::string elevation;       // "%f"
  float orientationValue = 0;  // 0 when the satellite is not usable from the site
  float elevationValue = 0;
};

// "E %d.%d" or "W %d.%d" of the satellite's Angle in tenths of a degree.
[[nodiscard]] std::string DishLongitudeText(const SatelliteRecord& satellite);

// The satellite's longitude in degrees, negative for west.
[[nodiscard]] double DishSatelliteLongitude(const SatelliteRecord& satellite);

// Row `index` (from 0) for a satellite seen from a site (signed degrees).
[[nodiscard]] DishRow DishTableRow(int index, const SatelliteRecord& satellite,
                                   double siteLongitude, double siteLatitude);

// One row per satellite in list order.
[[nodiscard]] std::vector<DishRow> DishTableRows(const SatelliteList& satellites,
                                                 double siteLongitude, double siteLatitude);

}  // namespace tivane
