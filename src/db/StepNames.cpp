// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/StepNames.h"

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/EditingTexts.h"

namespace tivane {
namespace {

// Builds an undo step's label from a verb, a record count and a kind of record, translating verb,
// noun and format each on its own. A count of 1 takes the singular format, which has no number in
// it; other counts, 0 included, take the counted format.
const char* Noun(SelectionContext what, bool plural) {
  switch (what) {
    case SelectionContext::Satellite:
      return plural ? editing_texts::kSatellitesNoun : editing_texts::kSatelliteNoun;
    case SelectionContext::Transponder:
      return plural ? editing_texts::kTranspondersNoun : editing_texts::kTransponderNoun;
    case SelectionContext::Program:
      break;
  }
  // Program leaves the switch by its break and gets its noun here.
  return plural ? editing_texts::kProgramsNoun : editing_texts::kProgramNoun;
}

}  // namespace

std::string StepName(const char* verb, int count, SelectionContext what) {
  // The verb and the noun are marked texts too: in the window's language like the format.
  const std::string shownVerb = TranslatedText(verb);
  if (count == 1) {
    return FormatText(editing_texts::kStepSingleFormat, shownVerb.c_str(),
                      TranslatedText(Noun(what, false)).c_str());
  }
  // The count goes between verb and noun, so a translated format must keep its placeholders
  // matching these argument types.
  return FormatText(editing_texts::kStepCountedFormat, shownVerb.c_str(), count,
                    TranslatedText(Noun(what, true)).c_str());
}

}  // namespace tivane
