// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dish calculator shows, in one place.
#pragma once

namespace tivane::dish_texts {

constexpr const char* kCaption = "Satellite Orientation & Elevation";
constexpr const char* kNotUsable = "Invalid parameters, satellite can't be enjoyed";
constexpr const char* kNoSatelliteList = "Con't build the satellite list!";
constexpr const char* kAlreadyBuilt = "Satellite list already built!";
constexpr const char* kImportFirst = "Please import satellite list first!";

// Columns of the satellite table.
constexpr const char* kColumns[] = {"No.", "Sat name", "Sat longtitude", "LNB orientation",
                                    "LNB elevation"};

}  // namespace tivane::dish_texts
