// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SameTransponder.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

namespace tivane {
namespace {

// This is also the half width of the search window in MatchCarriers, so SameCarrier must not
// accept a greater distance or the search would miss pairs.
constexpr int64_t kLargestFrequencyDistance = 2000;  // kHz
constexpr int64_t kSymbolRateTolerancePercent = 10;

int64_t FrequencyDistance(const Carrier& a, const Carrier& b) {
  // Both sides are widened to signed 64 bits first, as an unsigned 32-bit difference would wrap
  // when b is the higher one.
  return std::llabs(int64_t{a.frequency} - int64_t{b.frequency});
}

int64_t SymbolRateDistance(const Carrier& a, const Carrier& b) {
  return std::llabs(int64_t{a.symbolRate} - int64_t{b.symbolRate});
}

using Lane = std::pair<int, uint32_t>;  // group, polarisation
using Exact = std::tuple<int, uint32_t, uint32_t, uint32_t>;

Lane LaneOf(const Carrier& c) { return {c.group, c.polarisation}; }
Exact ExactOf(const Carrier& c) {
  return {c.group, c.polarisation, c.frequency, c.symbolRate};
}

struct Candidate {
  int64_t frequencyDistance;
  int64_t symbolRateDistance;
  int existing;
  int input;
  // The list indices come last as tie-breakers, so the order of the pairs, and with it the match,
  // does not depend on how the sort treats equal distances.
  bool operator<(const Candidate& o) const {
    return std::tie(frequencyDistance, symbolRateDistance, existing, input) <
           std::tie(o.frequencyDistance, o.symbolRateDistance, o.existing, o.input);
  }
};

}  // namespace

Carrier CarrierOf(const TransponderRecord& t) {
  return Carrier{t.Freq(), t.SymbolRate(), t.Polarisation(), t.SatID()};
}

bool IdenticalCarriers(const Carrier& a, const Carrier& b) { return ExactOf(a) == ExactOf(b); }

bool SameCarrier(const Carrier& a, const Carrier& b) {
  if (LaneOf(a) != LaneOf(b)) return false;
  const int64_t larger = std::max(a.symbolRate, b.symbolRate);
  const int64_t smaller = std::min(a.symbolRate, b.symbolRate);
  // Multiplying out keeps the test in whole numbers: 27500 against 25000 compares 250000 with
  // 275000 and passes, while 27500 against 24000 compares 350000 and fails.
  if ((larger - smaller) * 100 > larger * kSymbolRateTolerancePercent) return false;
  // A symbol rate of 3000 allows 1500 kHz, and from 4000 up the 2000 kHz cap applies. With a
  // smaller rate of 0 or 1 the frequencies must be equal.
  return FrequencyDistance(a, b) <= std::min(kLargestFrequencyDistance, smaller / 2);
}

std::vector<int> MatchCarriers(const std::vector<Carrier>& existing,
                               const std::vector<Carrier>& input) {
  // Existing carriers by lane, sorted by frequency, for a range search per input carrier.
  std::map<Lane, std::vector<std::pair<uint32_t, int>>> lanes;
  for (size_t e = 0; e < existing.size(); ++e) {
    lanes[LaneOf(existing[e])].emplace_back(existing[e].frequency, static_cast<int>(e));
  }
  for (auto& lane : lanes) std::sort(lane.second.begin(), lane.second.end());

  // The first of each set of identical input carriers stands for the others.
  std::map<Exact, int> first;
  std::vector<int> standsFor(input.size());
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < input.size(); ++i) {
    // emplace leaves an existing entry alone, so known.first leads to the first identical carrier
    // whether or not this one was added.
    const auto known = first.emplace(ExactOf(input[i]), static_cast<int>(i));
    standsFor[i] = known.first->second;
    // A repeated carrier offers no candidates of its own; otherwise it would compete with its twin
    // and could take a second existing carrier.
    if (!known.second) continue;
    const auto lane = lanes.find(LaneOf(input[i]));
    if (lane == lanes.end()) continue;
    const auto& entries = lane->second;
    const int64_t low = int64_t{input[i].frequency} - kLargestFrequencyDistance;
    // The bound is compared as a signed 64-bit value because it is negative for frequencies below
    // 2000 kHz.
    auto it = std::lower_bound(entries.begin(), entries.end(), low,
                               [](const std::pair<uint32_t, int>& e, int64_t f) {
                                 return int64_t{e.first} < f;
                               });
    for (; it != entries.end() &&
           int64_t{it->first} <= int64_t{input[i].frequency} + kLargestFrequencyDistance;
         ++it) {
      const Carrier& e = existing[static_cast<size_t>(it->second)];
      // The window uses the widest distance allowed, so the symbol rates and the narrower limit
      // for low rates are still to be checked here.
      if (!SameCarrier(e, input[i])) continue;
      candidates.push_back({FrequencyDistance(e, input[i]), SymbolRateDistance(e, input[i]),
                            it->second, static_cast<int>(i)});
    }
  }

  // Nearest pairs first; each side is taken once.
  std::sort(candidates.begin(), candidates.end());
  std::vector<int> match(input.size(), -1);
  std::vector<bool> taken(existing.size(), false);
  // Pairs are settled greedily. If inputs at 10999000 and 11000500 both fit one existing carrier
  // at 11000000, the second is 500 away and takes it; the first must use another candidate or
  // stays at -1.
  for (const Candidate& c : candidates) {
    if (taken[static_cast<size_t>(c.existing)] || match[static_cast<size_t>(c.input)] >= 0) {
      continue;
    }
    taken[static_cast<size_t>(c.existing)] = true;
    match[static_cast<size_t>(c.input)] = c.existing;
  }
  // standsFor[i] is i itself or an earlier index, so the entry read here already has its final
  // value and the copy can be done in place.
  for (size_t i = 0; i < input.size(); ++i) match[i] = match[static_cast<size_t>(standsFor[i])];
  return match;
}

}  // namespace tivane
