// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TreeReference.h"

namespace tivane {

// Compares only the member that the kind gives a meaning: satellite for Satellite and AllChannels,
// transponder for Transponder. The other kinds are equal by kind alone. ContextOf likewise looks
// at the kind and ignores the nodes.
bool TreeReference::operator==(const TreeReference& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Satellite:
    case Kind::AllChannels:
      return satellite == other.satellite;
    case Kind::Transponder:
      return transponder == other.transponder;
    default:
      return true;
  }
}

SelectionContext ContextOf(const TreeReference& reference) {
  switch (reference.kind) {
    case TreeReference::Kind::SatelliteRoot:
      return SelectionContext::Satellite;
    case TreeReference::Kind::Satellite:
      return SelectionContext::Transponder;
    default:
      return SelectionContext::Program;
  }
}

}  // namespace tivane
