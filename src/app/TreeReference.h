// SPDX-License-Identifier: GPL-3.0-or-later
// What a navigation-tree item refers to: a root, a satellite, its "All Channels" or a transponder.
#pragma once

#include "db/ChannelDatabase.h"
#include "db/Editing.h"

namespace tivane {

struct TreeReference {
  enum class Kind { None, AllProg, SatelliteRoot, Satellite, AllChannels, Transponder };

  Kind kind = Kind::None;
  SatelliteNode satellite{};      // for Satellite and AllChannels
  TransponderNode transponder{};  // for Transponder

  static TreeReference AllProg() { return {Kind::AllProg, {}, {}}; }
  static TreeReference SatelliteRoot() { return {Kind::SatelliteRoot, {}, {}}; }
  static TreeReference ForSatellite(SatelliteNode node) { return {Kind::Satellite, node, {}}; }
  static TreeReference ForAllChannels(SatelliteNode node) { return {Kind::AllChannels, node, {}}; }
  static TreeReference ForTransponder(TransponderNode node) {
    return {Kind::Transponder, {}, node};
  }

  bool operator==(const TreeReference& other) const;
  bool operator!=(const TreeReference& other) const { return !(*this == other); }
};

// The context the editing commands and drops work in for a selected item: the satellite table
// under "Satellite", the transponder table under a satellite, programs otherwise.
SelectionContext ContextOf(const TreeReference& reference);

}  // namespace tivane
