// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the editing operations give the person, in one place.
#pragma once

#include "common/Translatable.h"

namespace tivane::editing_texts {

// Add at a list's capacity limit (the SatcoDX import says the same).
constexpr const char* kTooManySatellites =
    TIVANE_TR("Tivane", "Too much satellites in currrent data.");
constexpr const char* kTooManyTransponders =
    TIVANE_TR("Tivane", "Too much transponders in currrent data.");
constexpr const char* kTooManyPrograms = TIVANE_TR("Tivane", "Too much programs in currrent data.");

// The question asked once before a delete.
constexpr const char* kDeleteSatellite = TIVANE_TR(
    "Tivane", "Transponders and programs under this satellite will be also deleted,are you sure?");
constexpr const char* kDeleteSatellitePrograms =
    TIVANE_TR("Tivane", "Programs under this satellite will be deleted,are you sure?");
constexpr const char* kDeleteTransponder =
    TIVANE_TR("Tivane", "Programs under this transponder will be also deleted,are you sure?");
constexpr const char* kDeleteTransponderPrograms =
    TIVANE_TR("Tivane", "Programs under this transponder will be deleted,are you sure?");
constexpr const char* kDeletePrograms =
    TIVANE_TR("Tivane", "Programs select will be deleted,are you sure?");

// Undo step names: a verb and what it worked on ("Delete 3 programs", "Edit satellite").
constexpr const char* kStepCountedFormat = TIVANE_TR("Tivane", "%s %d %s");
constexpr const char* kStepSingleFormat = TIVANE_TR("Tivane", "%s %s");
constexpr const char* kSatelliteNoun = TIVANE_TR("Tivane", "satellite");
constexpr const char* kSatellitesNoun = TIVANE_TR("Tivane", "satellites");
constexpr const char* kTransponderNoun = TIVANE_TR("Tivane", "transponder");
constexpr const char* kTranspondersNoun = TIVANE_TR("Tivane", "transponders");
constexpr const char* kProgramNoun = TIVANE_TR("Tivane", "program");
constexpr const char* kProgramsNoun = TIVANE_TR("Tivane", "programs");

// What Apply order matched, by rule.
constexpr const char* kOrderSummaryFormat = TIVANE_TR(
    "Tivane",
    "%d programs took the order of the other list: %d by service id with stream and network id, "
    "%d by service id and transponder, %d by name. %d without a match follow in their own order.");

}  // namespace tivane::editing_texts
