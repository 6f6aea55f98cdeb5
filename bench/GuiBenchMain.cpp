// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the window benchmarks: one QApplication on the offscreen platform, in folders
// of their own.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "PrivateFolders.h"

int main(int argc, char** argv) {
  const tivane::bench::PrivateFolders folders;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
