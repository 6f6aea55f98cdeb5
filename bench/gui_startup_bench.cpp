// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start with the full DBM file named on the command line (254 satellites, 3000
// transponders, 4000 programs), until its first paint with everything pending done, against
// the floor: a main window with a tree and a 4000-row table painted to its first frame. Time in
// this process, paired (each window is closed after its time, untimed); peak memory of each in a
// child process of its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <memory>

#include "BenchChild.h"
#include "ChildPeak.h"
#include "FloorWindow.h"
#include "Repeated.h"
#include "app/EditorSettings.h"
#include "app/MainDialog.h"
#include "db/ListTables.h"
#include "support/DbmBuilder.h"
#include "support/TempFolder.h"

namespace {

using tivane::bench::FloorWindow;

// Counts the paints a widget gets.
struct PaintWatch : QObject {
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// Processes events until `watch` saw a paint and nothing is pending (at most two seconds).
void UntilPainted(const PaintWatch& watch) {
  QElapsedTimer waited;
  waited.start();
  while (watch.paints == 0 && waited.elapsed() < 2000) QApplication::processEvents();
  QApplication::processEvents();
}

// The editor's start as its application object does it, with settings of its own, into
// `window`; the programs it shows.
int StartTheWindow(const std::string& path, std::unique_ptr<tivane::MainDialog>& window) {
  window = std::make_unique<tivane::MainDialog>();
  window->UseSettings(tivane::EditorSettings::Temporary());
  PaintWatch watch(window.get());
  window->show();
  window->OpenFileAtStart(path);
  UntilPainted(watch);
  return window->Database().TvCount() + window->Database().RadioCount();
}

void StartTheFloor(std::unique_ptr<FloorWindow>& floor) {
  floor =
      std::make_unique<FloorWindow>(254, 12, 4000, tivane::kProgramColumnCount, QSize(1024, 640));
  PaintWatch watch(&floor->window);
  floor->window.show();
  floor->ShowTreeAfresh();
  UntilPainted(watch);
}

const tivane::bench::ChildWorkNamed kWindowChild("window", [](const std::vector<std::string>& a) {
  std::unique_ptr<tivane::MainDialog> window;
  return !a.empty() && StartTheWindow(a[0], window) == 4000 ? 0 : 1;
});
const tivane::bench::ChildWorkNamed kFloorChild("floor", [](const std::vector<std::string>&) {
  std::unique_ptr<FloorWindow> floor;
  StartTheFloor(floor);
  return 0;
});

struct FullFile {
  tivane::testing::TempFolder folder;
  std::string path;
  FullFile() {
    const std::vector<uint8_t> bytes = tivane::testing::BuildFullDbm();
    path = folder.Write("full.DBM", std::string(bytes.begin(), bytes.end()));
  }
};

void BM_WindowStartWithFullDbm(benchmark::State& state) {
  FullFile file;
  bool opened = true;
  std::unique_ptr<tivane::MainDialog> window;
  std::unique_ptr<FloorWindow> floor;
  tivane::bench::TimePaired(
      state,
      [&] {
        window.reset();
        floor.reset();
      },
      [&] { opened = StartTheWindow(file.path, window) == 4000 && opened; },
      [&] { StartTheFloor(floor); });
  if (!opened) state.SkipWithError("not opened");
}

// Peak memory in MB of the window's start and of the floor's, each in a process of its own.
void BM_WindowStartPeakMemory(benchmark::State& state) {
  FullFile file;
  tivane::bench::ChildRun window;
  tivane::bench::ChildRun floor;
  for (auto _ : state) {
    window = tivane::bench::RunMeasured({"/proc/self/exe", "--child", "window", file.path},
                                        file.folder.File("window.out"));
    floor = tivane::bench::RunMeasured({"/proc/self/exe", "--child", "floor"},
                                       file.folder.File("floor.out"));
  }
  state.counters["peak_MB"] = window.peakMb;
  state.counters["baseline_peak_MB"] = floor.peakMb;
  state.counters["ratio"] = floor.peakMb > 0 ? window.peakMb / floor.peakMb : 0;
  if (!window.succeeded || !floor.succeeded) state.SkipWithError("a start failed");
}

}  // namespace

BENCHMARK(BM_WindowStartWithFullDbm)
    ->UseManualTime()
    ->Iterations(3)
    ->Apply(tivane::bench::Repeated);
BENCHMARK(BM_WindowStartPeakMemory)->Iterations(1)->Apply(tivane::bench::Repeated);
