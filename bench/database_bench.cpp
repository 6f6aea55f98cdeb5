// SPDX-License-Identifier: GPL-3.0-or-later
// The core's work on the largest database a DBM file holds (254 satellites, 3000 transponders,
// 4000 programs) in a user's own order: Normalize, the move of a large drop and the save's
// frequency sort, each beside a baseline timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "Repeated.h"
#include "db/Editing.h"
#include "db/FrequencySort.h"
#include "support/DatabaseBuilder.h"

namespace {

using tivane::ChannelDatabase;
using tivane::TransponderOrder;
using tivane::TransponderRecord;
using tivane::bench::RepeatedPaired;
using tivane::bench::TimePaired;

const ChannelDatabase& Largest() {
  static const ChannelDatabase db = tivane::testing::BuildDatabase(254, 3000, 4000, true);
  return db;
}

// Normalize against a copy of the database (one pass over every record). Each round works on
// a fresh copy made, and the last one torn down, outside the timing.
void BM_NormalizeLargestDbm(benchmark::State& state) {
  std::optional<ChannelDatabase> db;
  std::optional<ChannelDatabase> copy;
  TimePaired(
      state,
      [&] {
        copy.reset();
        db.emplace(Largest());
      },
      [&] { db->Normalize(TransponderOrder::AsListed); }, [&] { copy.emplace(*db); });
}

// 1000 selected programs (every fourth row) dropped onto the row in the middle, against one
// walk over the list collecting every fourth node.
void BM_Move1000Programs(benchmark::State& state) {
  const auto kind = tivane::ProgramListKind::Tv;
  ChannelDatabase source = Largest();
  while (source.RadioCount() > 0) {  // all 4000 on the list the drop is on
    source.AppendProgram(kind, source.RadioPrograms().front());
    source.Remove(tivane::ProgramListKind::Radio, source.RadioPrograms().begin());
  }
  std::optional<ChannelDatabase> db;
  std::vector<tivane::ProgramNode> dragged;
  tivane::ProgramNode target;
  auto everyFourth = [&] {
    dragged.clear();
    const auto& list = db->Programs(kind);
    int i = 0;
    for (auto it = list.begin(); it != list.end() && dragged.size() < 1000; ++it, ++i) {
      if (i % 4 == 0) dragged.push_back(it);
    }
  };
  TimePaired(
      state,
      [&] {
        db.emplace(source);
        everyFourth();
        const auto& list = db->Programs(kind);
        target = std::next(list.begin(), static_cast<long>(list.size() / 2));
      },
      [&] { tivane::MovePrograms(*db, kind, dragged, target); }, everyFourth);
  state.counters["dragged"] = static_cast<double>(dragged.size());
}

// The save's frequency sort of 3000 transponders on one satellite, against the receiver's
// exchange sort of the same records (the two orders must be the same), and std::stable_sort of
// the same keys. Arg 0: all frequencies
// differ; 1: every frequency twice (both polarisations), where the exchange sort itself runs.
void BM_SaveFrequencySort3000OnOneSatellite(benchmark::State& state) {
  const bool pairs = state.range(0) == 1;
  std::vector<TransponderRecord> records;
  for (int t = 0; t < 3000; ++t) {
    const uint32_t freq = 10700000 + static_cast<uint32_t>(pairs ? t / 2 : t) * 1000;
    records.push_back(tivane::testing::MakeTransponder(0, static_cast<uint16_t>(t), freq));
  }
  std::shuffle(records.begin(), records.end(), std::mt19937(7));
  ChannelDatabase one;
  one.AppendSatellite(tivane::testing::MakeSatellite(0));
  for (const TransponderRecord& r : records) one.AppendTransponder(r);

  std::optional<ChannelDatabase> db;
  std::vector<TransponderRecord> exchanged;
  const double measuredSeconds = TimePaired(
      state,
      [&] {
        db.emplace(one);
        exchanged = records;
      },
      [&] { db->RegroupTransponders(TransponderOrder::ByFrequency); },
      [&] { tivane::ExchangeSortByFrequency(exchanged.begin(), exchanged.end()); });
  // The same keys through std::stable_sort, as often, in the same run.
  std::vector<TransponderRecord> stable;
  double stableSeconds = 0;
  for (int i = 0; i < static_cast<int>(state.iterations()); ++i) {
    stable = records;
    const auto start = std::chrono::steady_clock::now();
    std::stable_sort(
        stable.begin(), stable.end(),
        [](const TransponderRecord& a, const TransponderRecord& b) { return a.Freq() < b.Freq(); });
    stableSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["stable_sort_ms"] = stableSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio_to_stable_sort"] = stableSeconds > 0 ? measuredSeconds / stableSeconds : 0;
  exchanged = records;
  tivane::ExchangeSortByFrequency(exchanged.begin(), exchanged.end());
  db.emplace(one);
  db->RegroupTransponders(TransponderOrder::ByFrequency);
  const bool same = std::equal(exchanged.begin(), exchanged.end(), db->Transponders().begin(),
                               [](const TransponderRecord& a, const TransponderRecord& b) {
                                 return a.Bytes() == b.Bytes();
                               });
  if (!same) state.SkipWithError("the order differs from the exchange sort's");
}

}  // namespace

BENCHMARK(BM_NormalizeLargestDbm)->Apply(RepeatedPaired);
BENCHMARK(BM_Move1000Programs)->Apply(RepeatedPaired);
BENCHMARK(BM_SaveFrequencySort3000OnOneSatellite)->Arg(0)->Arg(1)->Apply(RepeatedPaired);
