// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/TransponderUpdate.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "db/DvbText.h"
#include "db/Editing.h"
#include "db/SameTransponder.h"
#include "db/SatellitePlace.h"

namespace tivane {
namespace {

// The transponders of one satellite, as carriers of one group.
std::vector<const TransponderRecord*> TranspondersOf(const ChannelDatabase& db, uint8_t satId) {
  // The pointers lead into the database's own list, so they hold only while that list is not
  // changed. Planning takes both databases as const.
  std::vector<const TransponderRecord*> found;
  for (const TransponderRecord& t : db.Transponders()) {
    if (t.SatID() == satId) found.push_back(&t);
  }
  return found;
}

// Keeps the order of `transponders`, so an index into the carriers is also an index into the
// records. The group is set to 0 for both lists, which makes the two satellites' carriers count as
// one group whatever CarrierOf put there.
std::vector<Carrier> CarriersOf(const std::vector<const TransponderRecord*>& transponders) {
  std::vector<Carrier> carriers;
  for (const TransponderRecord* t : transponders) {
    Carrier c = CarrierOf(*t);
    c.group = 0;
    carriers.push_back(c);
  }
  return carriers;
}

// How many programs of both lists each TpID carries, counted once for the whole plan.
class ProgramCounts {
 public:
  explicit ProgramCounts(const ChannelDatabase& db) {
    for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
      // A TpID met for the first time starts at 0, so TV and radio programs add up in one count.
      for (const ProgramRecord& p : db.Programs(kind)) ++m_on[p.TpID()];
    }
  }
  int On(uint16_t tpId) const {
    // Uses find because operator[] would insert an entry and cannot be called on a const map; a
    // transponder without programs gives 0.
    const auto found = m_on.find(tpId);
    return found == m_on.end() ? 0 : found->second;
  }

 private:
  std::unordered_map<uint16_t, int> m_on;
};

// The changes of one satellite of the data from the same satellite of the newer list.
void PlanSatellite(const ChannelDatabase& db, const SatelliteRecord& mine,
                   const ChannelDatabase& newer, const SatelliteRecord& theirs,
                   const ProgramCounts& programs, std::vector<TransponderChange>& changes) {
  const std::vector<const TransponderRecord*> existing = TranspondersOf(db, mine.SatID());
  const std::vector<const TransponderRecord*> input = TranspondersOf(newer, theirs.SatID());
  const std::vector<Carrier> inputCarriers = CarriersOf(input);
  // Parallel to `input`: matches[i] is the index in `existing` of the record that input[i]
  // matches, or negative when there is none.
  const std::vector<int> matches = MatchCarriers(CarriersOf(existing), inputCarriers);
  TransponderChange base;
  base.position = OrbitalPosition(mine);
  base.satellite = DvbNameToUtf8(mine.Name());
  base.satId = mine.SatID();
  std::vector<bool> matched(existing.size(), false);
  std::vector<TransponderChange> added, changed;
  for (size_t i = 0; i < input.size(); ++i) {
    const int match = matches[i];
    if (match < 0) {
      // An entry the list repeats identically is new once.
      const bool repeated = std::any_of(added.begin(), added.end(), [&](const TransponderChange& c) {
        // `added` holds plain records, so the group is set to 0 again here, as CarriersOf did for
        // the other side of the comparison.
        Carrier other = CarrierOf(c.newer);
        other.group = 0;
        return IdenticalCarriers(other, inputCarriers[i]);
      });
      if (repeated) continue;
      TransponderChange c = base;
      c.kind = TransponderChange::Kind::New;
      c.newer = *input[i];
      c.apply = true;
      added.push_back(c);
      continue;
    }
    const auto m = static_cast<size_t>(match);
    const TransponderRecord& current = *existing[m];
    // Several entries of the newer list can match one record. The first one decides: if it is
    // equal, or already planned as a change, later matches add nothing, so a record is changed at
    // most once.
    const bool firstMatch = !matched[m];
    matched[m] = true;
    // These are the three fields ApplyTransponderUpdate copies. A difference in another field,
    // such as TsID or NetID, is not planned as a change.
    const bool same = current.Freq() == input[i]->Freq() &&
                      current.SymbolRate() == input[i]->SymbolRate() &&
                      current.Polarisation() == input[i]->Polarisation();
    if (same || !firstMatch) continue;
    TransponderChange c = base;
    c.kind = TransponderChange::Kind::Changed;
    c.current = current;
    c.newer = *input[i];
    c.programs = programs.On(current.TpID());
    c.apply = true;
    changed.push_back(c);
  }
  changes.insert(changes.end(), added.begin(), added.end());
  changes.insert(changes.end(), changed.begin(), changed.end());
  for (size_t m = 0; m < existing.size(); ++m) {
    // What no entry matched is gone. `apply` keeps its default of false, because removing the
    // transponder takes its programs along and has to be ticked first.
    if (matched[m]) continue;
    TransponderChange c = base;
    c.kind = TransponderChange::Kind::Gone;
    c.current = *existing[m];
    c.programs = programs.On(existing[m]->TpID());
    changes.push_back(c);
  }
}

}  // namespace

UpdatePlan PlanTransponderUpdate(const ChannelDatabase& db, const ChannelDatabase& newer,
                                 const std::vector<int>& positions) {
  UpdatePlan plan;
  const ProgramCounts programs(db);
  for (const SatelliteRecord& theirs : newer.Satellites()) {
    const int position = OrbitalPosition(theirs);
    if (!positions.empty() &&
        std::find(positions.begin(), positions.end(), position) == positions.end()) {
      continue;
    }
    // The band is part of the search, so a C-band satellite is not paired with another band's
    // satellite at the same position.
    const SatelliteRecord* mine = SatelliteAtPlace(db, position, IsCBandSatellite(theirs));
    if (!mine) {
      // Added once for each satellite not found, so two unknown satellites at one position list it
      // twice.
      plan.unknownPositions.push_back(position);
      continue;
    }
    PlanSatellite(db, *mine, newer, theirs, programs, plan.changes);
  }
  return plan;
}

UpdateResult ApplyTransponderUpdate(ChannelDatabase& db, const UpdatePlan& plan) {
  UpdateResult result;
  // Runs in plan order: within one satellite, new transponders are added before gone ones are
  // deleted.
  for (const TransponderChange& c : plan.changes) {
    if (!c.apply) continue;
    switch (c.kind) {
      case TransponderChange::Kind::Changed: {
        // The plan holds copies, so the record is looked up again by TpID. If it has gone since
        // planning, the change is skipped and not counted.
        const TransponderNode node = db.FindTransponder(c.current.TpID());
        if (node == db.Transponders().end()) break;
        // Starts from the data's record and overwrites three fields, so SatID, TpID and the
        // remaining bytes stay as they were.
        TransponderRecord r = *node;
        r.SetFreq(c.newer.Freq());
        r.SetSymbolRate(c.newer.SymbolRate());
        r.SetPolarisation(c.newer.Polarisation());
        db.Replace(node, r);
        ++result.changed;
        break;
      }
      case TransponderChange::Kind::New: {
        const uint16_t tpId = db.NextFreeTpID();
        // Leaves only the switch: the remaining ticked changes are still applied.
        if (tpId == kNoFreeTpID) {
          result.limitReached = true;
          break;
        }
        // The copy carries the newer list's own SatID and TpID, which mean nothing in this data,
        // so both are replaced before it is added.
        TransponderRecord r = c.newer;
        r.SetSatID(c.satId);
        r.SetTpID(tpId);
        // After the satellite's last transponder, so that the list stays grouped.
        TransponderNode after = db.Transponders().end();
        // Searched before appending, or the new record itself would be found as the satellite's
        // last. With SatIDs 1, 1, 2 and a new record for 1, `after` is the record of 2, and the
        // move gives 1, 1, new, 2. If `after` is still the end, the appended place is already
        // right.
        for (auto t = db.Transponders().begin(); t != db.Transponders().end(); ++t) {
          if (t->SatID() == c.satId) after = std::next(t);
        }
        const TransponderNode added = db.AppendTransponder(r);
        if (after != db.Transponders().end()) db.MoveBefore(added, after);
        ++result.added;
        break;
      }
      case TransponderChange::Kind::Gone: {
        const TransponderNode node = db.FindTransponder(c.current.TpID());
        if (node == db.Transponders().end()) break;
        // The names are collected before the deletion, which removes these programs from the
        // lists.
        for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
          for (const ProgramRecord& p : db.Programs(kind)) {
            if (p.TpID() == c.current.TpID()) result.removedPrograms.push_back(DvbNameToUtf8(p.ProgName()));
          }
        }
        DeleteTransponder(db, node, DeleteMode::Normal);
        ++result.removed;
        break;
      }
    }
  }
  // A plan with nothing ticked, or whose records were not found, leaves the modified flag as it
  // was.
  if (result.added + result.changed + result.removed > 0) db.SetModified(true);
  return result;
}

std::string UpdateResult::Describe() const {
  return FormatText(
      TIVANE_TR("Tivane", "%d transponders added, %d changed, %d removed with %d programs"), added,
      changed, removed, static_cast<int>(removedPrograms.size()));
}

// Uses only the records its kind fills in: `newer` for New, `current` for Gone, both for Changed.
// The others hold just their defaults.
std::string DescribeChange(const TransponderChange& c) {
  const std::string where = FormatOrbitalPosition(c.position) + " " + c.satellite;
  switch (c.kind) {
    case TransponderChange::Kind::New:
      return FormatText(TIVANE_TR("Tivane", "new: %s: %s"), where.c_str(),
                        TransponderLabel(c.newer).c_str());
    case TransponderChange::Kind::Changed:
      return FormatText(TIVANE_TR("Tivane", "changed: %s: %s -> %s (%d programs)"), where.c_str(),
                        TransponderLabel(c.current).c_str(), TransponderLabel(c.newer).c_str(),
                        c.programs);
    case TransponderChange::Kind::Gone:
      break;
  }
  return FormatText(TIVANE_TR("Tivane", "gone: %s: %s (%d programs)"), where.c_str(),
                    TransponderLabel(c.current).c_str(), c.programs);
}

}  // namespace tivane
