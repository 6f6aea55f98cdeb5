// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ImportSummary.h"

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "formats/FormatTexts.h"

namespace tivane {
namespace {

// "satellites 3 added, 1 updated" (", 2 skipped"); `what` is a marked noun.
std::string Counts(const char* what, const RecordCounts& c, bool withSkipped) {
  std::string text = FormatText(TIVANE_TR("Tivane", "%s %d added, %d updated"),
                                TranslatedText(what).c_str(), c.added, c.updated);
  if (withSkipped) text += FormatText(TIVANE_TR("Tivane", ", %d skipped"), c.skipped);
  return text;
}

// A zero count adds nothing, so only reasons that occurred are listed. `format` must take exactly
// one int.
void AddReason(std::string& reasons, const char* format, int count) {
  if (count == 0) return;
  if (!reasons.empty()) reasons += ", ";
  reasons += FormatText(format, count);
}

}  // namespace

std::string ImportSummary::Describe(const std::string& path) const {
  // Skipped programs are shown even when 0, skipped transponders only above 0, and skipped
  // satellites not at all.
  std::string line = FormatText(
      TIVANE_TR("Tivane", "%s: %d records read; %s; %s; %s"), path.c_str(), recordsRead,
      Counts(TIVANE_TR("Tivane", "satellites"), satellites, false).c_str(),
      Counts(TIVANE_TR("Tivane", "transponders"), transponders, transponders.skipped > 0).c_str(),
      Counts(TIVANE_TR("Tivane", "programs"), programs, true).c_str());
  std::string reasons;
  // The calls fix the order of the reasons: 3 without PIDs and 2 DVB-S2 give "3 without PIDs, 2
  // DVB-S2".
  AddReason(reasons, format_texts::kWithoutPids, withoutPids);
  AddReason(reasons, format_texts::kDvbS2, dvbS2);
  AddReason(reasons, format_texts::kOtherSatellites, otherSatellites);
  AddReason(reasons, format_texts::kOtherServices, otherServices);
  AddReason(reasons, format_texts::kImpossibleTuning, impossibleTuning);
  AddReason(reasons, format_texts::kReplacedCharacters, replacedCharacters);
  // The limit has no count, so it bypasses AddReason and follows the counted reasons after a
  // semicolon, or stands alone without one.
  if (limitReached)
    reasons +=
        std::string(reasons.empty() ? "" : "; ") + TranslatedText(format_texts::kLimitReached);
  // With no reasons the line ends after the program counts, without empty brackets.
  if (!reasons.empty()) line += " (" + reasons + ")";
  return line;
}

}  // namespace tivane
