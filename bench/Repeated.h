// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark here reports: repetitions with their median and spread, and where a
// figure is compared with something, that baseline timed beside it in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace tivane::bench {

constexpr int kRepetitions = 9;
// Rounds per repetition of a paired benchmark: its untimed preparation (copies of whole
// databases, say) would otherwise run for as long as the timed part needs to add up to the
// minimum time.
constexpr int kPairedIterations = 20;

// Repetitions reported as mean, median, standard deviation, minimum and maximum:
// BENCHMARK(...)->Apply(Repeated).
inline void Repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics(
          "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMillisecond);
}

// The same for a benchmark timed by TimePaired.
inline void RepeatedPaired(benchmark::internal::Benchmark* b) {
  Repeated(b->UseManualTime()->Iterations(kPairedIterations));
}

// In every iteration: `prepare` (untimed) before each of `baseline` and `measured`, both timed,
// the one first in even and the other first in odd iterations, so that neither pays for what
// the other leaves behind. Only `measured` is the benchmark's time; counters: baseline_ms per
// iteration and ratio (measured time over baseline time). Returns the measured seconds in all.
inline double TimePaired(benchmark::State& state, const std::function<void()>& prepare,
                         const std::function<void()>& measured,
                         const std::function<void()>& baseline) {
  using Clock = std::chrono::steady_clock;
  auto timed = [&prepare](const std::function<void()>& work) {
    prepare();
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double measuredSeconds = 0;
  double baselineSeconds = 0;
  bool baselineFirst = true;
  for (auto _ : state) {
    double took = 0;
    if (baselineFirst) {
      baselineSeconds += timed(baseline);
      took = timed(measured);
    } else {
      took = timed(measured);
      baselineSeconds += timed(baseline);
    }
    baselineFirst = !baselineFirst;
    state.SetIterationTime(took);
    measuredSeconds += took;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["baseline_ms"] = baselineSeconds / iterations * 1e3;
  state.counters["ratio"] = baselineSeconds > 0 ? measuredSeconds / baselineSeconds : 0;
  return measuredSeconds;
}

}  // namespace tivane::bench
