// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/StepNames.h"

#include "common/TextFormat.h"
#include "db/EditingTexts.h"

namespace tivane {
namespace {

const char* Noun(SelectionContext what, bool plural) {
  switch (what) {
    case SelectionContext::Satellite:
      return plural ? editing_texts::kSatellitesNoun : editing_texts::kSatelliteNoun;
    case SelectionContext::Transponder:
      return plural ? editing_texts::kTranspondersNoun : editing_texts::kTransponderNoun;
    case SelectionContext::Program:
      break;
  }
  return plural ? editing_texts::kProgramsNoun : editing_texts::kProgramNoun;
}

}  // namespace

std::string StepName(const char* verb, int count, SelectionContext what) {
  if (count == 1) return FormatText(editing_texts::kStepSingleFormat, verb, Noun(what, false));
  return FormatText(editing_texts::kStepCountedFormat, verb, count, Noun(what, true));
}

}  // namespace tivane
