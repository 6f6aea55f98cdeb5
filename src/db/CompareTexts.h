// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the comparisons: the read-back check after an upload and the diff of two lists.
#pragma once

namespace tivane::compare_texts {

constexpr const char* kVerified = "Verified: the receiver holds exactly what was sent.";
constexpr const char* kNotVerified = "The receiver does not hold what was sent:";
constexpr const char* kCountDiffers = "%s: %d sent, %d received";
constexpr const char* kFieldDiffers = "%s %s sent, %s received";
constexpr const char* kMoreDifferences = "... and %d more differences.";

constexpr const char* kSatellites = "satellites";
constexpr const char* kTransponders = "transponders";
constexpr const char* kTvPrograms = "TV programs";
constexpr const char* kRadioPrograms = "radio programs";
constexpr const char* kSatellite = "satellite";
constexpr const char* kTransponder = "transponder";
constexpr const char* kTvProgram = "TV program";
constexpr const char* kRadioProgram = "radio program";

// The diff of two lists.
constexpr const char* kAdded = "added: %s";
constexpr const char* kRemoved = "removed: %s";
constexpr const char* kChanged = "changed: %s: %s";
constexpr const char* kFieldChange = "%s %s -> %s";
constexpr const char* kMoved = "moved: %s from %d to %d";
constexpr const char* kCounts = "%s: %d added, %d removed, %d changed, %d moved";
constexpr const char* kSame = "The two lists hold the same channels.";

}  // namespace tivane::compare_texts
