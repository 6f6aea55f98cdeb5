// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListRepair.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "common/TextFormat.h"
#include "db/CheckTexts.h"

namespace tivane {
namespace {

namespace texts = check_texts;

// A transponder's bytes without its TpID, so that two copies of one carrier compare equal.
std::vector<uint8_t> BytesButTpID(const TransponderRecord& t) {
  TransponderRecord copy = t;
  // Any fixed value would do here, as long as every copy gets the same one; the record in the list
  // is not touched.
  copy.SetTpID(0);
  return std::vector<uint8_t>(copy.Bytes().begin(), copy.Bytes().end());
}

// Removes the repeated transponders and returns, for each removed TpID, the TpID kept.
std::unordered_map<uint16_t, uint16_t> RemoveRepeatedTransponders(ChannelDatabase& db) {
  std::map<std::vector<uint8_t>, uint16_t> firsts;
  std::unordered_map<uint16_t, uint16_t> keptFor;
  std::vector<TransponderNode> repeats;
  for (auto t = db.Transponders().begin(); t != db.Transponders().end(); ++t) {
    // emplace leaves an existing entry alone, so `first` is the earliest record with these bytes.
    // Equal transponders with TpIDs 5 and 9 give keptFor[9] = 5.
    const auto [first, isFirst] = firsts.emplace(BytesButTpID(*t), t->TpID());
    // A repeat sharing its TpID with a kept record cannot be told apart by its programs.
    if (isFirst || t->TpID() == first->second || keptFor.count(t->TpID())) continue;
    keptFor.emplace(t->TpID(), first->second);
    repeats.push_back(t);
  }
  // Removal waits until the walk is over, so that the loop never has to step on from a removed
  // node.
  for (TransponderNode t : repeats) db.Remove(t);
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    const ProgramList& list = db.Programs(kind);
    for (auto p = list.begin(); p != list.end(); ++p) {
      const auto kept = keptFor.find(p->TpID());
      if (kept == keptFor.end()) continue;
      ProgramRecord moved = *p;
      moved.SetTpID(kept->second);
      // The loop steps on from `p` afterwards, so it relies on Replace leaving that node valid.
      db.Replace(kind, p, moved);
    }
  }
  return keptFor;
}

// Programs on the removed transponders stay in their lists until RemoveOrphanPrograms looks for
// their TpIDs.
int RemoveOrphanTransponders(ChannelDatabase& db) {
  std::set<uint8_t> satellites;
  for (const SatelliteRecord& s : db.Satellites()) satellites.insert(s.SatID());
  std::vector<TransponderNode> orphans;
  for (auto t = db.Transponders().begin(); t != db.Transponders().end(); ++t) {
    if (satellites.count(t->SatID()) == 0) orphans.push_back(t);
  }
  for (TransponderNode t : orphans) db.Remove(t);
  return static_cast<int>(orphans.size());
}

// Programs whose transponder is missing (the satellites are whole once the orphan transponders
// are gone).
int RemoveOrphanPrograms(ChannelDatabase& db) {
  std::set<uint16_t> transponders;
  for (const TransponderRecord& t : db.Transponders()) transponders.insert(t.TpID());
  int removed = 0;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    std::vector<ProgramNode> orphans;
    const ProgramList& list = db.Programs(kind);
    for (auto p = list.begin(); p != list.end(); ++p) {
      // Only the TpID decides; the program's own SatID is not looked at.
      if (transponders.count(p->TpID()) == 0) orphans.push_back(p);
    }
    for (ProgramNode p : orphans) db.Remove(kind, p);
    removed += static_cast<int>(orphans.size());
  }
  return removed;
}

int RemoveRepeatedPrograms(ChannelDatabase& db) {
  int removed = 0;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    // A fresh set for each list: a TV program equal to a radio program is no repeat.
    std::set<std::vector<uint8_t>> seen;
    std::vector<ProgramNode> repeats;
    const ProgramList& list = db.Programs(kind);
    for (auto p = list.begin(); p != list.end(); ++p) {
      if (!seen.emplace(p->Bytes().begin(), p->Bytes().end()).second) repeats.push_back(p);
    }
    for (ProgramNode p : repeats) db.Remove(kind, p);
    removed += static_cast<int>(repeats.size());
  }
  return removed;
}

}  // namespace

std::string RepairResult::Describe() const {
  if (!Changed()) return texts::kNothingToFix;
  std::string text;
  // A zero count adds nothing, and the first part written brings the prefix, later ones the
  // joining text. Counts 0, 0, 2, 1 give prefix, two orphan programs, join, one repeated program,
  // end.
  const auto add = [&](int count, const texts::CountWords& words) {
    if (count == 0) return;
    text += text.empty() ? texts::kFixedPrefix : texts::kJoin;
    text += FormatText(count == 1 ? words.one : words.more, count);
  };
  add(duplicateTransponders, texts::kFixedDuplicateTransponders);
  add(orphanTransponders, texts::kFixedOrphanTransponders);
  add(orphanPrograms, texts::kFixedOrphanPrograms);
  add(duplicatePrograms, texts::kFixedDuplicatePrograms);
  return text + texts::kFixedEnd;
}

RepairResult RepairList(ChannelDatabase& db) {
  RepairResult result;
  // Without this test a programs-only image would lose its programs, since none of them would find
  // a transponder.
  if (!db.UnlinkedImage()) {
    // Repeated transponders go first, so that their programs already carry the kept TpID when
    // orphans are looked for.
    result.duplicateTransponders = static_cast<int>(RemoveRepeatedTransponders(db).size());
    result.orphanTransponders = RemoveOrphanTransponders(db);
    result.orphanPrograms = RemoveOrphanPrograms(db);
  }
  // This comes last because moving programs can create repeats: two that differ only in TpID 5 and
  // 9 become equal once 9 is replaced by 5.
  result.duplicatePrograms = RemoveRepeatedPrograms(db);
  // The flag is only ever set here, so a list that was already modified stays so when nothing is
  // repaired.
  if (result.Changed()) db.SetModified(true);
  return result;
}

}  // namespace tivane
