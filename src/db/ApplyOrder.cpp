// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ApplyOrder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/TextFormat.h"
#include "db/EditingTexts.h"
#include "db/NameFolding.h"
#include "db/SameTransponder.h"

namespace tivane {
namespace {

// What the rules compare of one program.
struct ProgramKey {
  uint16_t serviceId = 0;
  bool hasStreamIds = false;
  uint16_t tsId = 0;
  uint16_t netId = 0;
  bool hasTransponder = false;
  Carrier carrier;  // of its transponder, in no group: satellites differ between lists
  std::string name;
};

// Gives one key per program in list order, so an index into the result is also the program's place
// in its list; ApplyOrderTo relies on this.
std::vector<ProgramKey> KeysOf(const ChannelDatabase& db, ProgramListKind kind) {
  std::vector<const TransponderRecord*> byTpId(65536, nullptr);
  // Walking backwards writes the first transponder of a repeated TpID last, so that one is kept.
  for (auto it = db.Transponders().rbegin(); it != db.Transponders().rend(); ++it) {
    byTpId[it->TpID()] = &*it;
  }
  std::vector<ProgramKey> keys;
  for (const ProgramRecord& p : db.Programs(kind)) {
    ProgramKey key;
    key.serviceId = p.ServiceID();
    key.name = FoldedName(p.ProgName());
    // A program without a transponder keeps both flags false and can be matched by name alone.
    if (const TransponderRecord* t = byTpId[p.TpID()]) {
      key.hasTransponder = true;
      key.carrier = Carrier{t->Freq(), t->SymbolRate(), t->Polarisation()};
      key.tsId = t->TsID();
      key.netId = t->NetID();
      // One zero id is enough to keep a program out of the stream id rule; the transponder rule
      // can still match it.
      key.hasStreamIds = key.tsId != 0 && key.netId != 0;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

// Places in the reference list for every program of one list (-1: no match yet).
class Matcher {
 public:
  Matcher(std::vector<ProgramKey> reference, size_t programs)
      : m_reference(std::move(reference)),
        m_used(m_reference.size(), false),
        m_place(programs, -1) {}

  // Runs one rule: `indexKey(ref)` files the reference programs (nothing: not for this rule),
  // `distance(program, ref)` confirms a candidate of the same index key (nothing: refused); the
  // unused candidate at the smallest distance wins, the first of equal ones.
  template <typename Index, typename IndexKeyFn, typename DistanceFn>
  int Run(const std::vector<ProgramKey>& programs, IndexKeyFn indexKey, DistanceFn distance) {
    // Built anew for each rule, since the index key differs; reference programs that are already
    // taken are filed too and skipped in the search below.
    std::map<Index, std::vector<int>> candidates;
    for (size_t r = 0; r < m_reference.size(); ++r) {
      if (const auto k = indexKey(m_reference[r])) candidates[*k].push_back(static_cast<int>(r));
    }
    int matched = 0;
    for (size_t i = 0; i < programs.size(); ++i) {
      // Matches of earlier rules stand, so the order of the Run calls is the priority of the
      // rules.
      if (m_place[i] >= 0) continue;
      const auto k = indexKey(programs[i]);
      if (!k) continue;
      const auto found = candidates.find(*k);
      if (found == candidates.end()) continue;
      int best = -1;
      int64_t bestDistance = 0;
      for (int r : found->second) {
        if (m_used[r]) continue;
        const std::optional<int64_t> d = distance(programs[i], m_reference[r]);
        // Candidates were filed in reference order and only a strictly smaller distance replaces
        // the best, so of the distances 5, 3, 3 the second candidate wins.
        if (!d || (best >= 0 && *d >= bestDistance)) continue;
        best = r;
        bestDistance = *d;
      }
      if (best < 0) continue;
      // Programs choose in list order, and a taken candidate is no longer offered to later
      // programs or later rules.
      m_used[best] = true;
      m_place[i] = best;
      ++matched;
    }
    return matched;
  }

  const std::vector<int>& Places() const { return m_place; }

 private:
  // Must stay declared before m_used, whose size is read from this member during construction; the
  // constructor's parameter has been moved from by then.
  std::vector<ProgramKey> m_reference;
  std::vector<bool> m_used;
  // Indexed like the `programs` given to Run, so each Run on one Matcher needs the same list.
  std::vector<int> m_place;
};

// `value` is computed by the caller even when `present` is false, so its expression must be valid
// in both cases.
template <typename T>
std::optional<T> When(bool present, T value) {
  return present ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Every candidate of the same index key fits; the first wins.
std::optional<int64_t> Always(const ProgramKey&, const ProgramKey&) { return 0; }

OrderSummary ApplyOrderTo(ChannelDatabase& db, ProgramListKind kind,
                          const ChannelDatabase& reference) {
  const std::vector<ProgramKey> programs = KeysOf(db, kind);
  Matcher matcher(KeysOf(reference, kind), programs.size());
  OrderSummary summary;
  summary.byStreamIds = matcher.Run<std::tuple<uint16_t, uint16_t, uint16_t>>(
      programs,
      [](const ProgramKey& k) {
        return When(k.hasStreamIds, std::make_tuple(k.serviceId, k.tsId, k.netId));
      },
      Always);
  summary.byTransponder = matcher.Run<std::pair<uint16_t, uint32_t>>(
      programs,
      [](const ProgramKey& k) {
        // Polarisation is part of the index key and has to be equal before SameCarrier is asked at
        // all.
        return When(k.hasTransponder, std::make_pair(k.serviceId, k.carrier.polarisation));
      },
      [](const ProgramKey& a, const ProgramKey& b) {
        // Widening to 64 bits before subtracting keeps the sign of the difference for llabs.
        return When(SameCarrier(a.carrier, b.carrier),
                    std::llabs(int64_t{a.carrier.frequency} - int64_t{b.carrier.frequency}));
      });
  // Empty names give no index key; otherwise nameless programs would all match one another.
  summary.byName = matcher.Run<std::string>(
      programs, [](const ProgramKey& k) { return When(!k.name.empty(), k.name); }, Always);

  // Matched programs by reference place, then the others; each keeps its node.
  const std::vector<int>& places = matcher.Places();
  // The nodes are collected before anything moves, so that nodes[i] and places[i] mean the same
  // program.
  std::vector<ProgramNode> nodes;
  for (auto it = db.Programs(kind).begin(); it != db.Programs(kind).end(); ++it)
    nodes.push_back(it);
  std::vector<size_t> order(nodes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Two unmatched programs compare as equal, and the stable sort then keeps their own order.
  // Places 2, -1, 0 give the order 2, 0, 1: the third program, the first, then the unmatched
  // second.
  std::stable_sort(order.begin(), order.end(), [&places](size_t a, size_t b) {
    const bool aMatched = places[a] >= 0;
    const bool bMatched = places[b] >= 0;
    if (aMatched != bMatched) return aMatched;
    return aMatched && places[a] < places[b];
  });
  summary.unmatched = static_cast<int>(nodes.size()) - summary.Matched();
  // When the order is already right, nothing moves and Modified keeps its value.
  if (std::is_sorted(order.begin(), order.end())) return summary;
  // Sending every node to the end in turn leaves the list in `order`; the nodes stay valid because
  // they are moved, not copied.
  for (size_t index : order) db.MoveBefore(kind, nodes[index], db.Programs(kind).end());
  db.SetModified(true);
  return summary;
}

}  // namespace

// Runs the matching apart for TV and radio, so a TV program cannot take the place of a radio
// program, and adds up the counts of both.
OrderSummary ApplyOrder(ChannelDatabase& db, const ChannelDatabase& reference) {
  OrderSummary total;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    const OrderSummary part = ApplyOrderTo(db, kind, reference);
    total.byStreamIds += part.byStreamIds;
    total.byTransponder += part.byTransponder;
    total.byName += part.byName;
    total.unmatched += part.unmatched;
  }
  return total;
}

// The five ints pass through varargs, so the format and any translation of it must expect them in
// this order.
std::string OrderSummaryText(const OrderSummary& s) {
  return FormatText(editing_texts::kOrderSummaryFormat, s.Matched(), s.byStreamIds, s.byTransponder, s.byName,
                    s.unmatched);
}

}  // namespace tivane
