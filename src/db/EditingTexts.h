// Every text the editing operations give the person, in one place.
#pragma once

namespace tivane::editing_texts {

// Add at a list's capacity limit (the SatcoDX import says the same).
constexpr const char* kTooManySatellites = "Too much satellites in currrent data.";
constexpr const char* kTooManyTransponders = "Too much transponders in currrent data.";
constexpr const char* kTooManyPrograms = "Too much programs in currrent data.";

// The question asked once before a delete.
constexpr const char* kDeleteSatellite =
    "Transponders and programs under this satellite will be also deleted,are you sure?";
constexpr const char* kDeleteSatellitePrograms =
    "Programs under this satellite will be deleted,are you sure?";
constexpr const char* kDeleteTransponder =
    "Programs under this transponder will be also deleted,are you sure?";
constexpr const char* kDeleteTransponderPrograms =
    "Programs under this transponder will be deleted,are you sure?";
constexpr const char* kDeletePrograms = "Programs select will be deleted,are you sure?";

}  // namespace tivane::editing_texts
