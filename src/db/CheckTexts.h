// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the list check and its repairs, in one place.
#pragma once

namespace tivane::check_texts {

constexpr const char* kError = "error";
constexpr const char* kWarning = "warning";
constexpr const char* kNote = "note";

// The lists a finding is about, as the window names them.
constexpr const char* kSatelliteList = "Satellite";
constexpr const char* kTransponderList = "Transponder";
constexpr const char* kTvList = "TV";
constexpr const char* kRadioList = "Radio";

// One finding: "error: TV 12 "ZDF HD", VidPid: ..." ("%s %d" is the list and its row).
constexpr const char* kFindingLine = "%s: %s %d \"%s\"%s%s: %s";
constexpr const char* kListLine = "%s: %s";
constexpr const char* kFieldSeparator = ", ";
// A transponder's name: its label and its satellite's name.
constexpr const char* kTransponderName = "%s on %s";

// Errors.
constexpr const char* kMissingTransponder = "its transponder (TpID %u) is missing";
constexpr const char* kMissingSatellite = "its satellite (SatID %u) is missing";
constexpr const char* kDuplicateService =
    "service id %u on this transponder is also %s %d \"%s\"";
constexpr const char* kSameCarrier = "the same carrier as transponder %d \"%s\"";
constexpr const char* kOutsideLnbBand =
    "%u MHz is outside what the satellite's LNB receives (%s)";
constexpr const char* kNoOscillator = "the satellite's LNB has no oscillator frequency";
constexpr const char* kSameSwitchInput =
    "the same DiSEqC input and 22kHz setting as satellite %d \"%s\": the receiver cannot tell "
    "them apart";
constexpr const char* kVideoIsAudio = "the video PID %u is also the audio PID";
constexpr const char* kPidTooLarge = "PID %u is above 8191";

// Warnings.
constexpr const char* kSymbolRateRange = "symbol rate %u kS/s is outside 1000-45000";
constexpr const char* kEmptyName = "the name is empty";
constexpr const char* kNoTransponders = "the satellite has no transponders";
constexpr const char* kNoPrograms = "the transponder carries no programs";
constexpr const char* kNearLimit = "%d %s, within 5 %% of the %d the receiver holds";
constexpr const char* kOverLimit = "%d %s, more than the %d the receiver holds";
constexpr const char* kSamePositionAndBand =
    "the same orbital position (%s) and band as satellite %d \"%s\"";

// Notes: names the receiver cannot show as typed.
constexpr const char* kUnknownTableByte =
    "the character-table byte 0x%02X is one the receiver does not know";
constexpr const char* kUndefinedByte = "byte 0x%02X is no character of ISO 8859-%d";
constexpr const char* kControlByte = "byte 0x%02X is a control character";
constexpr const char* kUtf8Name = "the name is written in UTF-8; the receiver shows \"%s\"";

// Count words of the limits.
constexpr const char* kSatellites = "satellites";
constexpr const char* kTransponders = "transponders";
constexpr const char* kPrograms = "programs";

// A count with its word, for one and for more.
struct CountWords {
  const char* one;
  const char* more;
};
constexpr CountWords kErrors = {"%d error", "%d errors"};
constexpr CountWords kWarnings = {"%d warning", "%d warnings"};
constexpr CountWords kNotes = {"%d note", "%d notes"};
constexpr const char* kJoin = ", ";

// The repairs.
constexpr const char* kNothingToFix = "Nothing to repair without losing what was made.";
constexpr const char* kFixedPrefix = "Removed ";
constexpr const char* kFixedEnd = ".";
constexpr CountWords kFixedDuplicateTransponders = {"%d repeated transponder",
                                                    "%d repeated transponders"};
constexpr CountWords kFixedOrphanTransponders = {"%d transponder whose satellite is missing",
                                                 "%d transponders whose satellite is missing"};
constexpr CountWords kFixedOrphanPrograms = {
    "%d program whose transponder or satellite is missing",
    "%d programs whose transponder or satellite is missing"};
constexpr CountWords kFixedDuplicatePrograms = {"%d repeated program", "%d repeated programs"};

}  // namespace tivane::check_texts
