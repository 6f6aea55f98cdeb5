// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the comparisons: the read-back check after an upload and the diff of two lists.
#pragma once

#include "common/Translatable.h"

namespace tivane::compare_texts {

// Holds the printf-style texts for two kinds of comparison. The read-back texts set what was sent
// against what was received, and the diff texts describe how one list became another. Singular
// words name one record and plural words name a whole list, to be put into the %s slots. Slots are
// filled by position, so their order is part of each text.
constexpr const char* kVerified =
    TIVANE_TR("Tivane", "Verified: the receiver holds exactly what was sent.");
constexpr const char* kNotVerified =
    TIVANE_TR("Tivane", "The receiver does not hold what was sent:");
// The sent count comes before the received one, and kFieldDiffers keeps that order.
constexpr const char* kCountDiffers = TIVANE_TR("Tivane", "%s: %d sent, %d received");
constexpr const char* kFieldDiffers = TIVANE_TR("Tivane", "%s %s sent, %s received");
constexpr const char* kMoreDifferences = TIVANE_TR("Tivane", "... and %d more differences.");

constexpr const char* kSatellites = TIVANE_TR("Tivane", "satellites");
constexpr const char* kTransponders = TIVANE_TR("Tivane", "transponders");
constexpr const char* kTvPrograms = TIVANE_TR("Tivane", "TV programs");
constexpr const char* kRadioPrograms = TIVANE_TR("Tivane", "radio programs");
constexpr const char* kSatellite = TIVANE_TR("Tivane", "satellite");
constexpr const char* kTransponder = TIVANE_TR("Tivane", "transponder");
constexpr const char* kTvProgram = TIVANE_TR("Tivane", "TV program");
constexpr const char* kRadioProgram = TIVANE_TR("Tivane", "radio program");

// The diff of two lists.
constexpr const char* kAdded = TIVANE_TR("Tivane", "added: %s");
constexpr const char* kRemoved = TIVANE_TR("Tivane", "removed: %s");
constexpr const char* kChanged = TIVANE_TR("Tivane", "changed: %s: %s");
// Reads as field name, old value, new value, and can serve as the second slot of kChanged.
constexpr const char* kFieldChange = TIVANE_TR("Tivane", "%s %s -> %s");
constexpr const char* kMoved = TIVANE_TR("Tivane", "moved: %s from %d to %d");
constexpr const char* kCounts =
    TIVANE_TR("Tivane", "%s: %d added, %d removed, %d changed, %d moved");
constexpr const char* kSame = TIVANE_TR("Tivane", "The two lists hold the same channels.");

}  // namespace tivane::compare_texts
