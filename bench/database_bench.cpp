// Normalize of full databases and the move of a large drop.
#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

#include "db/Editing.h"
#include "support/DatabaseBuilder.h"

namespace {

using tivane::ChannelDatabase;

void NormalizeShuffled(benchmark::State& state, int satellites, int transponders) {
  const ChannelDatabase source =
      tivane::testing::BuildDatabase(satellites, transponders, 4000, true);
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = source;
    state.ResumeTiming();
    db.Normalize(tivane::TransponderOrder::AsListed);
    benchmark::DoNotOptimize(db.TvCount());
  }
}

void BM_NormalizeFull(benchmark::State& state) { NormalizeShuffled(state, 60, 2000); }
void BM_NormalizeLargestDbm(benchmark::State& state) { NormalizeShuffled(state, 254, 3000); }

// 1000 selected programs (every fourth) dropped onto the row in the middle.
void BM_Move1000Programs(benchmark::State& state) {
  const ChannelDatabase source = tivane::testing::BuildDatabase(60, 2000, 4000);
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = source;
    std::vector<tivane::ProgramNode> dragged;
    const auto& tv = db.TvPrograms();
    int i = 0;
    for (auto it = tv.begin(); it != tv.end() && dragged.size() < 1000; ++it, ++i) {
      if (i % 3 == 0) dragged.push_back(it);
    }
    const auto target = std::next(tv.begin(), static_cast<long>(tv.size() / 2));
    state.ResumeTiming();
    tivane::MovePrograms(db, tivane::ProgramListKind::Tv, dragged, target);
  }
}

}  // namespace

BENCHMARK(BM_NormalizeFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormalizeLargestDbm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move1000Programs)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
