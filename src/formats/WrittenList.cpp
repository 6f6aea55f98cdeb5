// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WrittenList.h"

#include "common/TextFormat.h"
#include "formats/FormatTexts.h"

namespace tivane {

// Joins a phrase for each counter above zero with ", " and puts the path in front; the path is
// left out when both are zero, so the result is empty.
std::string WrittenList::Describe(const std::string& path) const {
  std::string changes;
  if (namedFromServiceId > 0) changes = FormatText(format_texts::kNamedFromServiceId, namedFromServiceId);
  if (droppedControlCharacters > 0) {
    if (!changes.empty()) changes += ", ";
    changes += FormatText(format_texts::kDroppedControlCharacters, droppedControlCharacters);
  }
  return changes.empty() ? std::string() : path + ": " + changes;
}

}  // namespace tivane
