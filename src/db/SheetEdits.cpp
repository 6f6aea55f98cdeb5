// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SheetEdits.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/DvbText.h"
#include "db/SameTransponder.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// The list goes with the node because Replace and MoveBefore need both.
struct Match {
  ProgramListKind list = ProgramListKind::Tv;
  ProgramNode node;
};

// The database's transponders by orbital position and its programs by transponder and service
// id, built once so that a sheet of thousands of rows is matched in one pass.
class SheetIndex {
 public:
  // The index keeps pointers and nodes into the database, so it must not outlive the records it
  // was built from. Transponders whose satellite is missing are left out, and so no row can match
  // their programs.
  explicit SheetIndex(const ChannelDatabase& db) {
    for (const TransponderRecord& t : db.Transponders()) {
      const auto sat = db.FindSatellite(t.SatID());
      if (sat != db.Satellites().end()) m_transponders[OrbitalPosition(*sat)].push_back(&t);
    }
    for (const ProgramListKind list : {ProgramListKind::Tv, ProgramListKind::Radio}) {
      const ProgramList& programs = db.Programs(list);
      for (auto it = programs.begin(); it != programs.end(); ++it) {
        // A key may collect several programs, also from both lists; ApplySheetEdits relies on
        // seeing them all to refuse an ambiguous row.
        m_programs[Key(it->TpID(), it->ServiceID())].push_back({list, it});
      }
    }
  }

  // The programs the row names: its service id on the transponders at its position that are
  // its carrier by the rule for two lists, all those at the nearest frequency. A row without a
  // symbol rate takes each transponder's own.
  std::vector<Match> ProgramsOf(const SheetEdit& row) const {
    std::vector<Match> found;
    for (const uint16_t tpId : CarrierTransponders(row)) {
      const auto programs = m_programs.find(Key(tpId, row.serviceId));
      if (programs == m_programs.end()) continue;
      found.insert(found.end(), programs->second.begin(), programs->second.end());
    }
    return found;
  }

 private:
  static uint32_t Key(uint16_t tpId, uint16_t serviceId) {
    // The transponder id fills the upper 16 bits, so different pairs cannot share a key:
    // transponder 2 with service 5 gives 131077. The cast comes before the shift so that it is
    // done unsigned.
    return static_cast<uint32_t>(tpId) << 16 | serviceId;
  }

  std::vector<uint16_t> CarrierTransponders(const SheetEdit& row) const {
    std::vector<uint16_t> nearest;
    const auto at = m_transponders.find(row.position);
    if (at == m_transponders.end()) return nearest;
    // -1 means that no transponder has qualified yet; real distances are 0 or more.
    long best = -1;
    for (const TransponderRecord* t : at->second) {
      // Starting from the transponder's own carrier gives both sides the same group. The position
      // has already chosen the satellite, so its SatID must not rule out a match.
      Carrier wanted = CarrierOf(*t);
      wanted.frequency = row.frequencyKHz;
      wanted.polarisation = row.polarisation;
      wanted.symbolRate = row.symbolRate.value_or(t->SymbolRate());
      if (!SameCarrier(wanted, CarrierOf(*t))) continue;
      const long distance =
          std::labs(static_cast<long>(t->Freq()) - static_cast<long>(row.frequencyKHz));
      if (best < 0 || distance < best) {
        best = distance;
        // A nearer transponder discards those found so far, and equally near ones are kept
        // together. Distances of 1000, 500 and 500 leave the last two, and the row is ambiguous if
        // both carry its service.
        nearest.clear();
      }
      if (distance == best) nearest.push_back(t->TpID());
    }
    return nearest;
  }

  std::unordered_map<int, std::vector<const TransponderRecord*>> m_transponders;
  std::unordered_map<uint32_t, std::vector<Match>> m_programs;
};

const char* ListName(ProgramListKind list) { return list == ProgramListKind::Tv ? "TV" : "radio"; }

// The name as the program would store it, in the character set its name has now.
std::optional<std::string> StoredName(const ProgramRecord& p, const std::string& utf8) {
  const std::string old = p.ProgName();
  // The set is read from the first byte of the current name; 0 is passed when the name is empty or
  // does not begin with a table byte.
  const uint8_t table =
      !old.empty() && IsDvbTableByte(static_cast<unsigned char>(old[0])) ? old[0] : 0;
  return Utf8ToDvbName(utf8, table);
}

// A working copy of one program, with notes on which kinds of value differ from the database, so
// that rows without a real change are neither written nor counted.
struct Taken {
  ProgramRecord record;
  bool renamed = false, flagged = false, favourites = false;
};

// The program with the row's values, or the reason it cannot hold them.
std::string TakeValues(const SheetEdit& row, const SheetTake& take, Taken& out) {
  // The caller must have put the current program into out.record. Only this copy is altered, so a
  // refusal leaves the database as it was.
  ProgramRecord& p = out.record;
  if (take.names && row.name) {
    const std::optional<std::string> name = StoredName(p, *row.name);
    if (!name) {
      return FormatText(
          TIVANE_TR("Tivane", "the name \"%s\" cannot be shown in the program's character set"),
          row.name->c_str());
    }
    // The stored bytes are counted, not the characters of the UTF-8 text, and the name must stay
    // at least one byte short of the field.
    if (name->size() >= ProgramRecord::kNameSize) {
      return FormatText(
          TIVANE_TR("Tivane", "the name \"%s\" is longer than the receiver's %zu bytes"),
          row.name->c_str(), ProgramRecord::kNameSize - 1);
    }
    // The comparison is made on the stored form, so a name that converts to the bytes already
    // there is no rename.
    out.renamed = *name != p.ProgName();
    if (out.renamed) p.SetProgName(*name);
  }
  if (take.flags) {
    // Comparing the whole flag word before and after means that setting a flag to the value it has
    // does not count as a change. A flag the row leaves out keeps its value.
    const uint32_t before = p.ProgFlags();
    if (row.lock) p.SetLock(*row.lock ? 1 : 0);
    if (row.skip) p.SetSkip(*row.skip ? 1 : 0);
    if (row.scrambled) p.SetFreeCA(*row.scrambled ? 1 : 0);
    out.flagged = p.ProgFlags() != before;
  }
  if (take.favourites && row.favourites) {
    // This has to be compared before the setter runs, or the two values would look equal.
    out.favourites = p.Favourite() != *row.favourites;
    p.SetFavourite(*row.favourites);
  }
  return std::string();
}

// How many entries of `places` must move for the rest to stand in rising order: those outside
// a longest rising run (what a person moving rows by hand would count).
int MovedCount(const std::vector<size_t>& places) {
  // tails[k] is the smallest place on which a rising run of k + 1 entries can end, so its size is
  // the length of the longest run. Places 2, 0, 1, 3 end with tails 0, 1, 3, and 4 - 3 = 1 entry
  // must move.
  std::vector<size_t> tails;
  for (const size_t place : places) {
    const auto it = std::lower_bound(tails.begin(), tails.end(), place);
    if (it == tails.end()) {
      tails.push_back(place);
    } else {
      *it = place;
    }
  }
  return static_cast<int>(places.size() - tails.size());
}

// Puts the matched programs of one list first, in the rows' order; gives how many moved.
int Reorder(ChannelDatabase& db, ProgramListKind list, const std::vector<ProgramNode>& matched) {
  const ProgramList& programs = db.Programs(list);
  // Old places are looked up by record address, so they are gathered and used before any node is
  // moved.
  std::unordered_map<const ProgramRecord*, size_t> before;
  size_t index = 0;
  for (const ProgramRecord& p : programs) before[&p] = index++;
  std::vector<ProgramNode> order = matched;
  std::unordered_set<const ProgramRecord*> taken;
  for (const ProgramNode node : matched) taken.insert(&*node);
  for (auto it = programs.begin(); it != programs.end(); ++it) {
    // Programs that no row matched follow in their present order. With no matched rows the result
    // is the present list, and the count below is 0.
    if (!taken.count(&*it)) order.push_back(it);
  }
  std::vector<size_t> places;
  places.reserve(order.size());
  for (const ProgramNode node : order) places.push_back(before[&*node]);
  const int moved = MovedCount(places);
  if (moved == 0) return 0;
  // Sending each node to the end in turn leaves the list in the wanted order: for A B C and the
  // order C A B, the steps give A B C, B C A, C A B. This works only if every node is moved,
  // although the count returned is the smaller number from MovedCount.
  for (const ProgramNode node : order) db.MoveBefore(list, node, programs.end());
  return moved;
}

}  // namespace

SheetEditSummary ApplySheetEdits(ChannelDatabase& db, const std::vector<SheetEdit>& edits,
                                 const SheetTake& take, std::vector<SheetProblem> problems) {
  // Rows are first matched and checked against the unchanged database, then the values are
  // written, and the lists are reordered last. An edit thus cannot alter what a later row matches.
  SheetEditSummary summary;
  // The problems handed in are rows that failed earlier, so they count as rows too; their number
  // must be read before the vector is moved from.
  summary.rows = static_cast<int>(edits.size() + problems.size());
  summary.problems = std::move(problems);
  std::map<const ProgramRecord*, int> takenBy;  // program -> line of the row that took it
  std::vector<ProgramNode> order[2];
  std::vector<std::pair<Match, Taken>> changes;
  const SheetIndex index(db);
  for (const SheetEdit& row : edits) {
    const std::vector<Match> found = index.ProgramsOf(row);
    std::string reason;
    // The first test that fails gives the reason. The empty case must come first because the later
    // ones read found[0].
    if (found.empty()) {
      reason = TranslatedText(TIVANE_TR("Tivane", "matches no program"));
    } else if (found.size() > 1) {
      reason = TranslatedText(TIVANE_TR("Tivane", "matches more than one program"));
    } else if (found[0].list != row.list) {
      reason = FormatText(
          TIVANE_TR("Tivane", "the program is in the %s list; the lists are not changed here"),
          ListName(found[0].list));
    } else if (takenBy.count(&*found[0].node)) {
      reason = FormatText(TIVANE_TR("Tivane", "names the same program as line %d"),
                          takenBy[&*found[0].node]);
    }
    Taken taken;
    if (reason.empty()) {
      taken.record = *found[0].node;
      reason = TakeValues(row, take, taken);
    }
    if (!reason.empty()) {
      // A refused row is dropped whole: it changes no value, takes no part in the order and does
      // not claim its program, so a later row may still take it.
      summary.problems.push_back({row.line, reason});
      continue;
    }
    takenBy[&*found[0].node] = row.line;
    // A row whose values all agree with the program is still entered here, since its place in the
    // sheet sets the order.
    order[row.list == ProgramListKind::Tv ? 0 : 1].push_back(found[0].node);
    changes.push_back({found[0], taken});
  }
  for (const auto& [match, taken] : changes) {
    if (!taken.renamed && !taken.flagged && !taken.favourites) continue;
    // The same nodes are used again by Reorder, so this relies on Replace keeping a program's node
    // valid.
    db.Replace(match.list, match.node, taken.record);
    // Adding the bool counts programs, so one with several changed flags adds 1 to flagged.
    summary.renamed += taken.renamed;
    summary.flagged += taken.flagged;
    summary.favourites += taken.favourites;
  }
  summary.reordered = Reorder(db, ProgramListKind::Tv, order[0]) +
                      Reorder(db, ProgramListKind::Radio, order[1]);
  if (summary.Changed()) db.SetModified(true);
  // Handed-in problems and those found here are merged by line; the stable sort keeps the
  // handed-in ones first when lines are equal.
  std::stable_sort(summary.problems.begin(), summary.problems.end(),
                   [](const SheetProblem& a, const SheetProblem& b) { return a.line < b.line; });
  return summary;
}

std::string SheetEditSummaryText(const SheetEditSummary& summary) {
  std::string text = FormatText(
      "rows %d: %d reordered, %d renamed, %d flagged, %d favourites changed, %zu skipped",
      summary.rows, summary.reordered, summary.renamed, summary.flagged, summary.favourites,
      summary.problems.size());
  for (const SheetProblem& problem : summary.problems) {
    // Each problem brings its own leading line break, so the text does not end with one.
    text += FormatText(TIVANE_TR("Tivane", "\nline %d: %s"), problem.line, problem.reason.c_str());
  }
  return text;
}

}  // namespace tivane
