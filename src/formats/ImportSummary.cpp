// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ImportSummary.h"

#include "common/TextFormat.h"
#include "formats/FormatTexts.h"

namespace tivane {
namespace {

std::string Counts(const char* what, const RecordCounts& c, bool withSkipped) {
  std::string text = std::string(what) + " " + std::to_string(c.added) + " added, " +
                     std::to_string(c.updated) + " updated";
  if (withSkipped) text += ", " + std::to_string(c.skipped) + " skipped";
  return text;
}

void AddReason(std::string& reasons, const char* format, int count) {
  if (count == 0) return;
  if (!reasons.empty()) reasons += ", ";
  reasons += FormatText(format, count);
}

}  // namespace

std::string ImportSummary::Describe(const std::string& path) const {
  std::string line = path + ": " + std::to_string(recordsRead) + " records read; " +
                     Counts("satellites", satellites, false) + "; " +
                     Counts("transponders", transponders, transponders.skipped > 0) + "; " +
                     Counts("programs", programs, true);
  std::string reasons;
  AddReason(reasons, format_texts::kWithoutPids, withoutPids);
  AddReason(reasons, format_texts::kDvbS2, dvbS2);
  AddReason(reasons, format_texts::kOtherSatellites, otherSatellites);
  AddReason(reasons, format_texts::kOtherServices, otherServices);
  AddReason(reasons, format_texts::kImpossibleTuning, impossibleTuning);
  AddReason(reasons, format_texts::kReplacedCharacters, replacedCharacters);
  if (limitReached)
    reasons += std::string(reasons.empty() ? "" : "; ") + format_texts::kLimitReached;
  if (!reasons.empty()) line += " (" + reasons + ")";
  return line;
}

}  // namespace tivane
