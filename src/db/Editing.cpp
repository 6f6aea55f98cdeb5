// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Editing.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/TextFormat.h"
#include "db/EditingTexts.h"

namespace tivane {
namespace {

// Carries out edits on a ChannelDatabase: deletes that take dependants along, adds that can be
// refused, record replacement, and moves of dragged rows. Deletes match programs by the IDs stored
// in the programs themselves, through one removal loop that runs on both program lists. Proposing
// and adding share the same refusal tests, so a full list is caught before the record is edited
// and again before it is stored. Row drops are first turned into nodes, then pass through the move
// functions to one gathering routine, and the modified flag is set once at the end.
template <typename Predicate>
int RemovePrograms(ChannelDatabase& db, ProgramListKind kind, Predicate matches) {
  int removed = 0;
  const ProgramList& list = db.Programs(kind);
  for (auto it = list.begin(); it != list.end();) {
    // The successor is taken before the removal, because `it` can't be advanced once its record is
    // gone.
    const auto next = std::next(it);
    if (matches(*it)) {
      db.Remove(kind, it);
      ++removed;
    }
    it = next;
  }
  return removed;
}

// `matches` is copied into each pass, so it should hold plain values, as the ID captures of the
// callers do, and keep no state between the TV and the radio list.
template <typename Predicate>
int RemoveProgramsFromBoth(ChannelDatabase& db, Predicate matches) {
  return RemovePrograms(db, ProgramListKind::Tv, matches) +
         RemovePrograms(db, ProgramListKind::Radio, matches);
}

// The move of a drop, over any list: `moveBefore(node, position)` relinks one node.
template <typename Node, typename MoveBeforeFn>
void Gather(const std::vector<Node>& dragged, Node target, MoveBeforeFn moveBefore) {
  // Nodes before the target go directly in front of it one after another, which keeps their order.
  // Dragging A, C and E onto C in A B C D E first gives B A C D E; C stays put and sets `passed`;
  // E then goes in front of C's successor D, giving B A C E D.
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
      // Placing behind the last placed node keeps later nodes in order. A node that already
      // follows it is its own position here, so `moveBefore` must accept equal arguments. With a
      // target of end() `passed` stays false, so std::next is never applied to end().
      moveBefore(node, std::next(lastPlaced));
      lastPlaced = node;
    }
  }
}

// The records each drop moves and the one it moves them in front of, all taken before the first
// drop runs; then the drops in turn.
template <typename Node, typename Move>
void RunDrops(ChannelDatabase& db, const std::vector<Node>& shown,
              const std::vector<RowDrop>& drops, Node end, Move move) {
  // Row numbers mean the table before the first drop, so they are all resolved to nodes before
  // anything moves. A row outside `shown`, a negative one included, makes at() throw while the
  // data is still untouched.
  std::vector<std::pair<std::vector<Node>, Node>> moves;
  for (const RowDrop& drop : drops) {
    std::vector<Node> dragged;
    for (int row : drop.rows) dragged.push_back(shown.at(static_cast<size_t>(row)));
    moves.emplace_back(std::move(dragged), drop.target < shown.size() ? shown[drop.target] : end);
  }
  for (const auto& [dragged, target] : moves) move(dragged, target);
  // The move functions leave the flag alone, so it is set here, even when `drops` is empty.
  db.SetModified(true);
}

}  // namespace

const char* DeleteQuestion(SelectionContext context, DeleteMode mode) {
  const bool normal = mode == DeleteMode::Normal;
  switch (context) {
    case SelectionContext::Satellite:
      return normal ? editing_texts::kDeleteSatellite : editing_texts::kDeleteSatellitePrograms;
    case SelectionContext::Transponder:
      return normal ? editing_texts::kDeleteTransponder : editing_texts::kDeleteTransponderPrograms;
    case SelectionContext::Program:
      // Deleting selected programs asks the same question in both modes.
      break;
  }
  return editing_texts::kDeletePrograms;
}

// Removes programs first, then transponders, and the satellite itself last, so `satellite` has to
// stay valid through the other removals. With 2 transponders and 5 programs, Normal returns 8 and
// ProgramsOnly returns 5. The data is marked modified even when ProgramsOnly finds nothing to
// remove.
int DeleteSatellite(ChannelDatabase& db, SatelliteNode satellite, DeleteMode mode) {
  const uint8_t satId = satellite->SatID();
  db.SetModified(true);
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

// Programs go by TpID alone, whatever SatID they carry. The ID is copied out first, so the
// predicate doesn't depend on the node.
int DeleteTransponder(ChannelDatabase& db, TransponderNode transponder, DeleteMode mode) {
  const uint16_t tpId = transponder->TpID();
  db.SetModified(true);
  const int removed =
      RemoveProgramsFromBoth(db, [tpId](const ProgramRecord& p) { return p.TpID() == tpId; });
  if (mode == DeleteMode::ProgramsOnly) return removed;
  db.Remove(transponder);
  return removed + 1;
}

int DeleteProgram(ChannelDatabase& db, ProgramListKind list, ProgramNode program) {
  db.SetModified(true);
  db.Remove(list, program);
  return 1;
}

namespace {

// Returns nullptr when a satellite can be added. A full list and the lack of a free SatID are
// separate limits, and either one refuses with the same text.
const char* SatelliteRefusal(const ChannelDatabase& db) {
  return db.SatelliteCount() >= kMaxSatellites || db.NextFreeSatID() == kNoFreeSatID
             ? editing_texts::kTooManySatellites
             : nullptr;
}

const char* TransponderRefusal(const ChannelDatabase& db) {
  return db.TransponderCount() >= kMaxTransponders || db.NextFreeTpID() == kNoFreeTpID
             ? editing_texts::kTooManyTransponders
             : nullptr;
}

// TV and radio programs share one limit, so a full TV list can block adding a radio program.
const char* ProgramRefusal(const ChannelDatabase& db) {
  return db.TvCount() + db.RadioCount() >= kMaxPrograms ? editing_texts::kTooManyPrograms : nullptr;
}

}  // namespace

// Nothing is reserved: the database stays unchanged, so a second proposal before the first is
// added gets the same SatID.
AddProposal<SatelliteRecord> ProposeSatellite(const ChannelDatabase& db) {
  if (const char* refusal = SatelliteRefusal(db)) return {refusal, {}};
  return {nullptr, SatelliteRecord::NewDefault(db.NextFreeSatID())};
}

AddProposal<TransponderRecord> ProposeTransponder(const ChannelDatabase& db,
                                                  const SatelliteRecord& satellite) {
  if (const char* refusal = TransponderRefusal(db)) return {refusal, {}};
  return {nullptr, TransponderRecord::NewDefault(satellite.SatID(), db.NextFreeTpID())};
}

AddProposal<ProgramRecord> ProposeProgram(const ChannelDatabase& db,
                                          const TransponderRecord& transponder,
                                          ProgramListKind list) {
  if (const char* refusal = ProgramRefusal(db)) return {refusal, {}};
  // The transponder's ID comes first here, while TransponderRecord::NewDefault takes the SatID
  // first. Both are integers, so the compiler may not catch a swap.
  ProgramRecord record = ProgramRecord::NewDefault(transponder.TpID(), transponder.SatID());
  record.SetListKind(list);
  return {nullptr, record};
}

// The refusal is tested again because the database may have filled up since the proposal. A
// refused add changes nothing and leaves the modified flag as it was.
AddResult<SatelliteNode> AddSatellite(ChannelDatabase& db, const SatelliteRecord& record) {
  if (const char* refusal = SatelliteRefusal(db)) return {refusal, {}};
  db.SetModified(true);
  return {nullptr, db.AppendSatellite(record)};
}

AddResult<TransponderNode> AddTransponder(ChannelDatabase& db, const TransponderRecord& record,
                                          TransponderOrder order) {
  if (const char* refusal = TransponderRefusal(db)) return {refusal, {}};
  db.SetModified(true);
  db.AppendTransponder(record);
  db.RegroupTransponders(order);
  const TransponderList& list = db.Transponders();
  // Regrouping may put the new record anywhere in the list, so it is looked up by value
  // afterwards; the result is the first record equal to it.
  return {nullptr, std::find(list.begin(), list.end(), record)};
}

AddResult<ProgramNode> AddProgram(ChannelDatabase& db, ProgramListKind list, ProgramRecord record) {
  if (const char* refusal = ProgramRefusal(db)) return {refusal, {}};
  // `record` is the function's own copy, so setting the list kind overrides what the caller passed
  // without touching the caller's record.
  record.SetListKind(list);
  db.SetModified(true);
  return {nullptr, db.AppendProgram(list, record)};
}

// Marks the data modified even if `record` equals what the node held; a caller that wants to skip
// an unchanged edit has to compare first.
void EditSatellite(ChannelDatabase& db, SatelliteNode node, const SatelliteRecord& record) {
  db.Replace(node, record);
  db.SetModified(true);
}

void EditTransponder(ChannelDatabase& db, TransponderNode node, const TransponderRecord& record) {
  db.Replace(node, record);
  db.SetModified(true);
}

void EditProgram(ChannelDatabase& db, ProgramListKind list, ProgramNode node,
                 const ProgramRecord& record) {
  db.Replace(list, node, record);
  db.SetModified(true);
}

SatelliteCounts CountsForSatellite(const ChannelDatabase& db, uint8_t satId) {
  SatelliteCounts counts;
  // Each comparison adds 0 or 1. The test is the one DeleteSatellite uses, so programs count by
  // their own SatID and not by their transponder's.
  for (const TransponderRecord& t : db.Transponders()) counts.transponders += t.SatID() == satId;
  for (const ProgramRecord& p : db.TvPrograms()) counts.tv += p.SatID() == satId;
  for (const ProgramRecord& p : db.RadioPrograms()) counts.radio += p.SatID() == satId;
  return counts;
}

std::string TransponderLabel(const TransponderRecord& transponder) {
  // The division drops the fraction: a Freq() of 11778500 with polarisation 1 and symbol rate
  // 27500 gives "11778 V27500".
  return FormatText("%d %s%d", static_cast<int32_t>(transponder.Freq()) / 1000,
                    transponder.Polarisation() != 0 ? "V" : "H",
                    static_cast<int32_t>(transponder.SymbolRate()));
}

std::string TransponderLabel(const ChannelDatabase& db, uint16_t tpId) {
  const TransponderNode tp = db.FindTransponder(tpId);
  // The end() test has to come before the dereference, since an unknown TpID has no record to
  // label.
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

void DropRows(ChannelDatabase& db, const std::vector<SatelliteNode>& shown,
              const std::vector<RowDrop>& drops) {
  // `shown` may hold fewer records than the list, so a target past its last row means the end of
  // the whole list, not the place after the last shown record.
  RunDrops(db, shown, drops, db.Satellites().end(),
           [&db](const auto& dragged, SatelliteNode target) { MoveSatellites(db, dragged, target); });
}

void DropRows(ChannelDatabase& db, const std::vector<TransponderNode>& shown,
              const std::vector<RowDrop>& drops) {
  RunDrops(db, shown, drops, db.Transponders().end(),
           [&db](const auto& dragged, TransponderNode target) {
             MoveTransponders(db, dragged, target);
           });
}

void DropRows(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& shown,
              const std::vector<RowDrop>& drops) {
  // TV and radio nodes have the same type, so only `kind` ties them to a list: end() and the moves
  // must use the kind that `shown` was taken from.
  RunDrops(db, shown, drops, db.Programs(kind).end(),
           [&db, kind](const auto& dragged, ProgramNode target) {
             MovePrograms(db, kind, dragged, target);
           });
}

}  // namespace tivane
