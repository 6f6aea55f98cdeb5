#include "db/FrequencySort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
  if (AllFrequenciesDiffer(first, last)) {
    std::sort(first, last, LowerFreq);
  } else {
    ExchangeSortByFrequency(first, last);
  }
}

}  // namespace tivane
