// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the window benchmarks: one QApplication on the offscreen platform, in folders
// of their own; `--child NAME ARGS...` runs a registered piece of work instead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>

#include "BenchChild.h"
#include "PrivateFolders.h"

int main(int argc, char** argv) {
  const tivane::bench::PrivateFolders folders;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    const auto work = tivane::bench::ChildWorks().find(argv[2]);
    if (work == tivane::bench::ChildWorks().end()) return 2;
    return work->second(std::vector<std::string>(argv + 3, argv + argc));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
