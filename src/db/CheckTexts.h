// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the list check and its repairs, in one place.
#pragma once

#include "common/Translatable.h"

namespace tivane::check_texts {

// Holds the fixed texts and printf-style formats from which the list check and its repairs build
// their output. A severity word fills the first slot of either line format, a list name and row
// follow in the longer one, and an error, warning or note text fills the last slot. The number,
// order and type of the conversions in a format must match the arguments it is printed with. A
// translation has to keep them as well.
constexpr const char* kError = TIVANE_TR("Tivane", "error");
constexpr const char* kWarning = TIVANE_TR("Tivane", "warning");
constexpr const char* kNote = TIVANE_TR("Tivane", "note");

// The lists a finding is about, as the window names them.
constexpr const char* kSatelliteList = TIVANE_TR("Tivane", "Satellite");
constexpr const char* kTransponderList = TIVANE_TR("Tivane", "Transponder");
constexpr const char* kTvList = TIVANE_TR("Tivane", "TV");
constexpr const char* kRadioList = TIVANE_TR("Tivane", "Radio");

// One finding: "error: TV 12 "ZDF HD", VidPid: ..." ("%s %d" is the list and its row).
constexpr const char* kFindingLine = "%s: %s %d \"%s\"%s%s: %s";
// The short form has a severity and a message only, with no list, row or name.
constexpr const char* kListLine = "%s: %s";
// Goes into the slot right after the quoted name in kFindingLine, with the field name in the next
// one, as in "ZDF HD", VidPid. The two slots touch, so leaving both empty leaves no stray comma.
constexpr const char* kFieldSeparator = ", ";
// A transponder's name: its label and its satellite's name.
constexpr const char* kTransponderName = TIVANE_TR("Tivane", "%s on %s");

// Errors.
constexpr const char* kMissingTransponder =
    TIVANE_TR("Tivane", "its transponder (TpID %u) is missing");
constexpr const char* kMissingSatellite =
    TIVANE_TR("Tivane", "its satellite (SatID %u) is missing");
// After the service id come the list name, row and name of the other program, so a TV program can
// be reported against a radio one.
constexpr const char* kDuplicateService =
    TIVANE_TR("Tivane", "service id %u on this transponder is also %s %d \"%s\"");
constexpr const char* kSameCarrier =
    TIVANE_TR("Tivane", "the same carrier as transponder %d \"%s\"");
// The second slot is a ready-made text of the receivable range, not a number.
constexpr const char* kOutsideLnbBand =
    TIVANE_TR("Tivane", "%u MHz is outside what the satellite's LNB receives (%s)");
constexpr const char* kNoOscillator =
    TIVANE_TR("Tivane", "the satellite's LNB has no oscillator frequency");
constexpr const char* kSameSwitchInput = TIVANE_TR(
    "Tivane",
    "the same DiSEqC input and 22kHz setting as satellite %d \"%s\": the receiver cannot tell "
    "them apart");
constexpr const char* kVideoIsAudio = TIVANE_TR("Tivane", "the video PID %u is also the audio PID");
// A PID has 13 bits in an MPEG transport stream, which makes 8191 (0x1FFF) the largest.
constexpr const char* kPidTooLarge = TIVANE_TR("Tivane", "PID %u is above 8191");

// Warnings.
constexpr const char* kSymbolRateRange =
    TIVANE_TR("Tivane", "symbol rate %u kS/s is outside 1000-45000");
constexpr const char* kEmptyName = TIVANE_TR("Tivane", "the name is empty");
constexpr const char* kNoTransponders = TIVANE_TR("Tivane", "the satellite has no transponders");
constexpr const char* kNoPrograms = TIVANE_TR("Tivane", "the transponder carries no programs");
// Takes a count, its word and the limit, and "%%" prints one percent sign: 2900, "programs" and
// 3000 give "2900 programs, within 5 % of the 3000 the receiver holds".
constexpr const char* kNearLimit =
    TIVANE_TR("Tivane", "%d %s, within 5 %% of the %d the receiver holds");
// Has the same slots in the same order as kNearLimit, so one set of arguments serves both.
constexpr const char* kOverLimit =
    TIVANE_TR("Tivane", "%d %s, more than the %d the receiver holds");
constexpr const char* kSamePositionAndBand =
    TIVANE_TR("Tivane", "the same orbital position (%s) and band as satellite %d \"%s\"");

// Notes: names the receiver cannot show as typed.
constexpr const char* kUnknownTableByte =
    TIVANE_TR("Tivane", "the character-table byte 0x%02X is one the receiver does not know");
// The byte comes first, in two hex digits, then the number of the ISO 8859 part in decimal.
constexpr const char* kUndefinedByte =
    TIVANE_TR("Tivane", "byte 0x%02X is no character of ISO 8859-%d");
constexpr const char* kControlByte = TIVANE_TR("Tivane", "byte 0x%02X is a control character");
constexpr const char* kUtf8Name = "the name is written in UTF-8; the receiver shows \"%s\"";

// Count words of the limits.
constexpr const char* kSatellites = TIVANE_TR("Tivane", "satellites");
constexpr const char* kTransponders = TIVANE_TR("Tivane", "transponders");
constexpr const char* kPrograms = TIVANE_TR("Tivane", "programs");

// A count with its word, for one and for more.
struct CountWords {
  // Each form carries its own %d, so the chosen one is a complete format and the word order around
  // the number is left to the translation.
  const char* one;
  const char* more;
};
constexpr CountWords kErrors = {TIVANE_TR("Tivane", "%d error"), TIVANE_TR("Tivane", "%d errors")};
constexpr CountWords kWarnings = {TIVANE_TR("Tivane", "%d warning"),
                                  TIVANE_TR("Tivane", "%d warnings")};
constexpr CountWords kNotes = {TIVANE_TR("Tivane", "%d note"), TIVANE_TR("Tivane", "%d notes")};
constexpr const char* kJoin = ", ";

// The repairs.
constexpr const char* kNothingToFix =
    TIVANE_TR("Tivane", "Nothing to repair without losing what was made.");
// The trailing space matters, as a counted phrase follows directly. Prefix, phrases and end make
// one sentence, such as "Removed 2 repeated transponders, 1 repeated program."
constexpr const char* kFixedPrefix = TIVANE_TR("Tivane", "Removed ");
constexpr const char* kFixedEnd = ".";
// The kFixed phrases start in lower case and have no full stop because they stand in the middle of
// that sentence.
constexpr CountWords kFixedDuplicateTransponders = {
    TIVANE_TR("Tivane", "%d repeated transponder"),
    TIVANE_TR("Tivane", "%d repeated transponders")};
constexpr CountWords kFixedOrphanTransponders = {
    TIVANE_TR("Tivane", "%d transponder whose satellite is missing"),
    TIVANE_TR("Tivane", "%d transponders whose satellite is missing")};
// One count covers both causes, a missing transponder and a missing satellite.
constexpr CountWords kFixedOrphanPrograms = {
    TIVANE_TR("Tivane", "%d program whose transponder or satellite is missing"),
    TIVANE_TR("Tivane", "%d programs whose transponder or satellite is missing")};
constexpr CountWords kFixedDuplicatePrograms = {TIVANE_TR("Tivane", "%d repeated program"),
                                                TIVANE_TR("Tivane", "%d repeated programs")};

}  // namespace tivane::check_texts
