// SPDX-License-Identifier: GPL-3.0-or-later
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

// Undo step names: a verb and what it worked on ("Delete 3 programs", "Edit satellite").
constexpr const char* kStepCountedFormat = "%s %d %s";
constexpr const char* kStepSingleFormat = "%s %s";
constexpr const char* kSatelliteNoun = "satellite";
constexpr const char* kSatellitesNoun = "satellites";
constexpr const char* kTransponderNoun = "transponder";
constexpr const char* kTranspondersNoun = "transponders";
constexpr const char* kProgramNoun = "program";
constexpr const char* kProgramsNoun = "programs";

// What Apply order matched, by rule.
constexpr const char* kOrderSummaryFormat =
    "%d programs took the order of the other list: %d by service id with stream and network id, "
    "%d by service id and transponder, %d by name. %d without a match follow in their own order.";

}  // namespace tivane::editing_texts
