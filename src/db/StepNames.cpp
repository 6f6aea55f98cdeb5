#include "db/StepNames.h"

#include "common/TextFormat.h"
#include "db/EditTexts.h"

namespace tivane {
namespace {

const char* Noun(SelectionContext what, bool plural) {
  switch (what) {
    case SelectionContext::Satellite:
      return plural ? kSatellitesNoun : kSatelliteNoun;
    case SelectionContext::Transponder:
      return plural ? kTranspondersNoun : kTransponderNoun;
    case SelectionContext::Program:
      break;
  }
  return plural ? kProgramsNoun : kProgramNoun;
}

}  // namespace

std::string StepName(const char* verb, int count, SelectionContext what) {
  if (count == 1) return FormatText(kStepSingleFormat, verb, Noun(what, false));
  return FormatText(kStepCountedFormat, verb, count, Noun(what, true));
}

}  // namespace tivane
