// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FrequencySort.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tivane {
namespace {

int32_t SignedFreq(const TransponderRecord& r) { return static_cast<int32_t>(r.Freq()); }

bool LowerFreq(const TransponderRecord& a, const TransponderRecord& b) {
  return SignedFreq(a) < SignedFreq(b);
}

// Counts marked places among 0..n-1 (a Fenwick tree).
class PlaceCounter {
 public:
  explicit PlaceCounter(size_t n) : m_counts(n + 1, 0) {}
  void Mark(size_t place) {
    for (size_t i = place + 1; i < m_counts.size(); i += i & (~i + 1)) ++m_counts[i];
  }
  // How many marked places lie before `place`.
  uint32_t Before(size_t place) const {
    uint32_t count = 0;
    for (size_t i = place; i > 0; i -= i & (~i + 1)) count += m_counts[i];
    return count;
  }

 private:
  std::vector<uint32_t> m_counts;
};

// The order in which the exchange sort leaves the records of one frequency v. The records of a
// higher frequency never decide it. Counting places only among the records of frequency v or
// lower (m of them lower), in list order: a record of v moves only when the sort's pass reaches
// its place p, and then to the place of the (p+1)-th lower record, which is p plus the number of
// records of v listed before that lower record. That number stays the same across a stretch of
// places, so each record is followed through a whole stretch at once until it comes to rest at
// m or beyond, and the records of v end in the order of where they rest. `places` are the list
// places of the records of v, ascending; `lowerBefore[t]` counts the lower records listed before
// places[t].
std::vector<uint32_t> OrderOfEqualFrequencies(const std::vector<uint32_t>& places,
                                              const std::vector<uint32_t>& lowerBefore,
                                              uint32_t m) {
  const size_t c = places.size();
  // Places p with lowerBefore[j-1] <= p < lowerBefore[j] (m for j == c) move on to p + j.
  auto stretchEnd = [&](size_t j) { return j < c ? lowerBefore[j] : m; };
  std::vector<std::pair<uint64_t, uint32_t>> rest;  // where each record comes to rest
  rest.reserve(c);
  for (size_t t = 0; t < c; ++t) {
    uint64_t p = lowerBefore[t] + t;
    size_t j = t + 1;
    while (p < m) {
      while (j < c && p >= stretchEnd(j)) ++j;
      const uint64_t last = stretchEnd(j) - 1;
      p += j * ((last - p) / j + 1);
    }
    rest.push_back({p, places[t]});
  }
  std::sort(rest.begin(), rest.end());
  std::vector<uint32_t> order;
  order.reserve(c);
  for (const auto& r : rest) order.push_back(r.second);
  return order;
}

}  // namespace

void ExchangeSortByFrequency(TransponderSpan first, TransponderSpan last) {
  // The swaps run on one 64-bit key per record: the frequency, turned so that unsigned order is
  // the signed order, above the place the record came from. The records are put in their new
  // order once at the end. The inner loop swaps by masks, without branches to mispredict.
  std::vector<uint64_t> keys;
  keys.reserve(static_cast<size_t>(last - first));
  for (auto it = first; it != last; ++it) {
    const uint32_t ordered = static_cast<uint32_t>(SignedFreq(*it)) ^ 0x80000000u;
    keys.push_back(uint64_t{ordered} << 32 | static_cast<uint32_t>(it - first));
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    uint64_t low = keys[i];  // what position i holds while the later ones are compared with it
    for (size_t j = i + 1; j < keys.size(); ++j) {
      const uint64_t later = keys[j];
      const uint64_t mask = uint64_t{0} - static_cast<uint64_t>((later >> 32) < (low >> 32));
      const uint64_t exchanged = (later ^ low) & mask;
      keys[j] = later ^ exchanged;
      low ^= exchanged;
    }
    keys[i] = low;
  }
  std::vector<TransponderRecord> sorted;
  sorted.reserve(keys.size());
  for (uint64_t key : keys) sorted.push_back(first[static_cast<uint32_t>(key)]);
  std::copy(sorted.begin(), sorted.end(), first);
}

void SortByFrequency(TransponderSpan first, TransponderSpan last) {
  if (std::is_sorted(first, last, LowerFreq)) return;
  const size_t n = static_cast<size_t>(last - first);
  // The list places in ascending frequency, equal ones in list order.
  std::vector<std::pair<int32_t, uint32_t>> byFreq;
  byFreq.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    byFreq.push_back({SignedFreq(first[static_cast<long>(k)]), static_cast<uint32_t>(k)});
  }
  std::sort(byFreq.begin(), byFreq.end());

  std::vector<uint32_t> order;  // the list place of each record in its new order
  order.reserve(n);
  PlaceCounter lower(n);  // the places of the records of lower frequency than the current one
  std::vector<uint32_t> places;
  std::vector<uint32_t> lowerBefore;
  for (size_t g = 0; g < n;) {
    size_t end = g + 1;
    while (end < n && byFreq[end].first == byFreq[g].first) ++end;
    if (end - g == 1) {
      order.push_back(byFreq[g].second);
    } else {
      places.clear();
      lowerBefore.clear();
      for (size_t k = g; k < end; ++k) {
        places.push_back(byFreq[k].second);
        lowerBefore.push_back(lower.Before(byFreq[k].second));
      }
      for (uint32_t place :
           OrderOfEqualFrequencies(places, lowerBefore, static_cast<uint32_t>(g))) {
        order.push_back(place);
      }
    }
    for (size_t k = g; k < end; ++k) lower.Mark(byFreq[k].second);
    g = end;
  }

  std::vector<TransponderRecord> sorted;
  sorted.reserve(n);
  for (uint32_t place : order) sorted.push_back(first[place]);
  std::copy(sorted.begin(), sorted.end(), first);
}

}  // namespace tivane
