#include "db/FrequencySort.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tivane {
namespace {

int32_t SignedFreq(const TransponderRecord& r) { return static_cast<int32_t>(r.Freq()); }

bool LowerFreq(const TransponderRecord& a, const TransponderRecord& b) {
  return SignedFreq(a) < SignedFreq(b);
}

bool AllFrequenciesDiffer(TransponderSpan first, TransponderSpan last) {
  std::vector<int32_t> freqs;
  freqs.reserve(static_cast<size_t>(last - first));
  for (auto it = first; it != last; ++it) freqs.push_back(SignedFreq(*it));
  std::sort(freqs.begin(), freqs.end());
  return std::adjacent_find(freqs.begin(), freqs.end()) == freqs.end();
}

}  // namespace

void ExchangeSortByFrequency(TransponderSpan first, TransponderSpan last) {
  for (auto i = first; i != last; ++i) {
    for (auto j = i + 1; j != last; ++j) {
      if (LowerFreq(*j, *i)) std::swap(*i, *j);
    }
  }
}

void SortByFrequency(TransponderSpan first, TransponderSpan last) {
  if (std::is_sorted(first, last, LowerFreq)) return;
  if (AllFrequenciesDiffer(first, last)) {
    std::sort(first, last, LowerFreq);
  } else {
    ExchangeSortByFrequency(first, last);
  }
}

}  // namespace tivane
