// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FrequencySort.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// Records numbered by TpID in input order, with the given frequencies.
std::vector<TransponderRecord> Records(const std::vector<uint32_t>& freqs) {
  std::vector<TransponderRecord> records;
  for (size_t i = 0; i < freqs.size(); ++i) {
    records.push_back(testing::MakeTransponder(0, static_cast<uint16_t>(i), freqs[i]));
  }
  return records;
}

std::vector<int> TpIds(const std::vector<TransponderRecord>& records) {
  std::vector<int> ids;
  for (const TransponderRecord& r : records) ids.push_back(r.TpID());
  return ids;
}

// The receiver's exchange sort as written, swapping whole records: the reference for both
// sorts.
void SwapEveryLowerOne(std::vector<TransponderRecord>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    for (size_t j = i + 1; j < records.size(); ++j) {
      if (static_cast<int32_t>(records[j].Freq()) < static_cast<int32_t>(records[i].Freq())) {
        std::swap(records[i], records[j]);
      }
    }
  }
}

// Both sorts must give the exchange sort's order to the record, whatever mix of distinct,
// equal, ordered and signed frequencies comes in.
TEST(FrequencySort, GivesTheExchangeSortsOrder) {
  struct Case {
    const char* name;
    int count;
    uint32_t distinctValues;  // frequencies drawn from this many values (0: all distinct)
    bool ascending;           // the input already in order
  };
  const Case cases[] = {
      {"distinct", 500, 0, false},     {"distinct in order", 500, 0, true},
      {"many ties", 500, 20, false},   {"ties in order", 500, 20, true},
      {"a few ties", 500, 450, false}, {"one value", 50, 1, false},
      {"pairs", 600, 300, false},
  };
  std::mt19937 random(13);
  for (const Case& c : cases) {
    std::vector<uint32_t> freqs;
    for (int i = 0; i < c.count; ++i) {
      // Spread over the signed range, so that "negative" frequencies sort first.
      const uint32_t value =
          c.distinctValues == 0 ? static_cast<uint32_t>(i) : random() % c.distinctValues;
      freqs.push_back(value * 2654435761u);
    }
    if (c.ascending) {
      std::sort(freqs.begin(), freqs.end(), [](uint32_t a, uint32_t b) {
        return static_cast<int32_t>(a) < static_cast<int32_t>(b);
      });
    }
    std::vector<TransponderRecord> expected = Records(freqs);
    SwapEveryLowerOne(expected);
    std::vector<TransponderRecord> exchanged = Records(freqs);
    ExchangeSortByFrequency(exchanged.begin(), exchanged.end());
    EXPECT_EQ(TpIds(exchanged), TpIds(expected)) << c.name;
    std::vector<TransponderRecord> sorted = Records(freqs);
    SortByFrequency(sorted.begin(), sorted.end());
    EXPECT_EQ(TpIds(sorted), TpIds(expected)) << c.name;
  }
}

// Short lists of few frequencies give every pattern of ties a chance.
TEST(FrequencySort, ShortListsOfFewFrequenciesGiveTheExchangeSortsOrder) {
  std::mt19937 random(42);
  for (int round = 0; round < 2000; ++round) {
    const int count = 1 + static_cast<int>(random() % 40);
    const uint32_t values = 1 + random() % 6;
    std::vector<uint32_t> freqs;
    for (int i = 0; i < count; ++i) freqs.push_back(random() % values);
    std::vector<TransponderRecord> expected = Records(freqs);
    SwapEveryLowerOne(expected);
    std::vector<TransponderRecord> sorted = Records(freqs);
    SortByFrequency(sorted.begin(), sorted.end());
    ASSERT_EQ(TpIds(sorted), TpIds(expected)) << "round " << round;
  }
}

TEST(FrequencySort, EmptyAndSingleRangesStay) {
  std::vector<TransponderRecord> none;
  SortByFrequency(none.begin(), none.end());
  std::vector<TransponderRecord> one = Records({42});
  SortByFrequency(one.begin(), one.end());
  EXPECT_EQ(TpIds(one), std::vector<int>{0});
}

}  // namespace
}  // namespace tivane
