// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the core benchmarks: they run in folders of their own.
#include <benchmark/benchmark.h>

#include "PrivateFolders.h"

int main(int argc, char** argv) {
  const tivane::bench::PrivateFolders folders;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
