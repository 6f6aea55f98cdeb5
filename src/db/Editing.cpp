#include "db/Editing.h"

#include <cstdio>
#include <iterator>

namespace tivane {
namespace {

template <typename Predicate>
int RemovePrograms(ChannelDatabase& db, ProgramListKind kind, Predicate matches) {
  int removed = 0;
  const ProgramList& list = db.Programs(kind);
  for (auto it = list.begin(); it != list.end();) {
    const auto next = std::next(it);
    if (matches(*it)) {
      db.Remove(kind, it);
      ++removed;
    }
    it = next;
  }
  return removed;
}

template <typename Predicate>
int RemoveProgramsFromBoth(ChannelDatabase& db, Predicate matches) {
  return RemovePrograms(db, ProgramListKind::Tv, matches) +
         RemovePrograms(db, ProgramListKind::Radio, matches);
}

// The move of a drop, over any list: `moveBefore(node, position)` relinks one node.
template <typename Node, typename MoveBeforeFn>
void Gather(const std::vector<Node>& dragged, Node target, MoveBeforeFn moveBefore) {
  bool passed = false;
  Node lastPlaced = target;
  for (const Node& node : dragged) {
    if (node == target) {
      passed = true;
      continue;
    }
    if (!passed) {
      moveBefore(node, target);
    } else {
      moveBefore(node, std::next(lastPlaced));
      lastPlaced = node;
    }
  }
}

}  // namespace

const char* DeleteQuestion(SelectionContext context, DeleteMode mode) {
  const bool normal = mode == DeleteMode::Normal;
  switch (context) {
    case SelectionContext::Satellite:
      return normal ? "Transponders and programs under this satellite will be also deleted,are "
                      "you sure?"
                    : "Programs under this satellite will be deleted,are you sure?";
    case SelectionContext::Transponder:
      return normal ? "Programs under this transponder will be also deleted,are you sure?"
                    : "Programs under this transponder will be deleted,are you sure?";
    case SelectionContext::Program:
      break;
  }
  return "Programs select will be deleted,are you sure?";
}

int DeleteSatellite(ChannelDatabase& db, SatelliteNode satellite, DeleteMode mode) {
  const uint8_t satId = satellite->SatID();
  int removed = RemoveProgramsFromBoth(
      db, [satId](const ProgramRecord& p) { return p.SatID() == satId; });
  if (mode == DeleteMode::ProgramsOnly) return removed;
  const TransponderList& tps = db.Transponders();
  for (auto it = tps.begin(); it != tps.end();) {
    const auto next = std::next(it);
    if (it->SatID() == satId) {
      db.Remove(it);
      ++removed;
    }
    it = next;
  }
  db.Remove(satellite);
  return removed + 1;
}

int DeleteTransponder(ChannelDatabase& db, TransponderNode transponder, DeleteMode mode) {
  const uint16_t tpId = transponder->TpID();
  const int removed =
      RemoveProgramsFromBoth(db, [tpId](const ProgramRecord& p) { return p.TpID() == tpId; });
  if (mode == DeleteMode::ProgramsOnly) return removed;
  db.Remove(transponder);
  return removed + 1;
}

int DeleteProgram(ChannelDatabase& db, ProgramNode program) {
  db.Remove(db.CurrentProgramList(), program);
  return 1;
}

SatelliteCounts CountsForSatellite(const ChannelDatabase& db, uint8_t satId) {
  SatelliteCounts counts;
  for (const TransponderRecord& t : db.Transponders()) counts.transponders += t.SatID() == satId;
  for (const ProgramRecord& p : db.TvPrograms()) counts.tv += p.SatID() == satId;
  for (const ProgramRecord& p : db.RadioPrograms()) counts.radio += p.SatID() == satId;
  return counts;
}

std::string TransponderLabel(const TransponderRecord& transponder) {
  char text[48];
  std::snprintf(text, sizeof text, "%d %s%d", static_cast<int32_t>(transponder.Freq()) / 1000,
                transponder.Polarisation() != 0 ? "V" : "H",
                static_cast<int32_t>(transponder.SymbolRate()));
  return text;
}

std::string TransponderLabel(const ChannelDatabase& db, uint16_t tpId) {
  const TransponderNode tp = db.FindTransponder(tpId);
  return tp == db.Transponders().end() ? std::string() : TransponderLabel(*tp);
}

void MoveSatellites(ChannelDatabase& db, const std::vector<SatelliteNode>& dragged,
                    SatelliteNode target) {
  Gather(dragged, target, [&db](SatelliteNode n, SatelliteNode at) { db.MoveBefore(n, at); });
}

void MoveTransponders(ChannelDatabase& db, const std::vector<TransponderNode>& dragged,
                      TransponderNode target) {
  Gather(dragged, target,
         [&db](TransponderNode n, TransponderNode at) { db.MoveBefore(n, at); });
}

void MovePrograms(ChannelDatabase& db, ProgramListKind kind,
                  const std::vector<ProgramNode>& dragged, ProgramNode target) {
  Gather(dragged, target,
         [&db, kind](ProgramNode n, ProgramNode at) { db.MoveBefore(kind, n, at); });
}

}  // namespace tivane
