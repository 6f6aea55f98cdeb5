// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform, every step timed until its pending events are
// processed: tree rebuild, "All Prog" and the TV/Radio switch with the largest database a DBM
// file holds in a user's own order, each against the floor (the same widgets over trivial models
// of the same shape and row count, painted the same way), at 1x, 10x and 100x of their inputs; and
// the window's SatcoDX import end to end with the real QtReporter, against the core's import of the
// same file; and File > Open DBM File... with a full file against the core's load.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QProgressBar>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <chrono>
#include <memory>

#include "BenchWindow.h"
#include "Repeated.h"
#include "app/CommandTable.h"
#include "app/QtReporter.h"
#include "files/DbmLoad.h"
#include "formats/FileFormats.h"
#include "session/ListImport.h"
#include "support/DbmBuilder.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"
#include "ui/CProgressBar.h"

namespace {

using tivane::bench::BenchWindow;
using tivane::bench::FloorOfWindow;
using tivane::bench::LargestDatabase;
using tivane::bench::RepeatedPaired;
using tivane::bench::Settle;
using tivane::bench::TimePaired;

int Percent(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The tree shown afresh (which shows the satellite table afresh too), against the floor's tree
// of the same shape shown afresh with its table refilled to as many rows. tree_ms: the tree's
// own part, before anything is painted.
void BM_RebuildTree(benchmark::State& state) {
  BenchWindow user(LargestDatabase(Percent(state), true));
  const int satellites = user.window.Database().SatelliteCount();
  FloorOfWindow floor(user, satellites);
  double treeSeconds = 0;
  TimePaired(
      state, [] {},
      [&] {
        const auto start = std::chrono::steady_clock::now();
        user.window.RebuildTree();
        treeSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Settle();
      },
      [&] {
        floor.floor.ShowTreeAfresh();
        floor.Refill(satellites);
      });
  state.counters["transponders"] = user.window.Database().TransponderCount();
  state.counters["tree_ms"] = treeSeconds / static_cast<double>(state.iterations()) * 1e3;
}

// From the satellite table to "All Prog" with every program on the TV list, against the
// floor's table refilled from as many rows to as many rows.
void BM_ClickAllProg(benchmark::State& state) {
  BenchWindow user(LargestDatabase(Percent(state), true, true));
  const int satellites = user.window.Database().SatelliteCount();
  const int programs = user.window.Database().TvCount();
  FloorOfWindow floor(user, satellites);
  int rows = 0;  // shown by the last click
  TimePaired(
      state,
      [&] {
        user.Select(1);
        floor.Refill(satellites);
      },
      [&] {
        user.Select(0);
        rows = user.window.ListView()->model()->rowCount();
      },
      [&] { floor.Refill(programs); });
  state.counters["rows"] = rows;
}

// "All Prog" shown, the other tab chosen, against the floor's table refilled between the TV
// and the radio list's row counts.
void BM_SwitchTvRadio(benchmark::State& state) {
  BenchWindow user(LargestDatabase(Percent(state), true));
  user.Select(0);
  const int counts[2] = {user.window.Database().TvCount(), user.window.Database().RadioCount()};
  FloorOfWindow floor(user, counts[0]);
  int shownFloor = 0;
  TimePaired(
      state, [] {},
      [&] {
        user.window.Tabs()->setCurrentIndex(1 - user.window.Tabs()->currentIndex());
        Settle();
      },
      [&] {
        shownFloor = 1 - shownFloor;
        floor.Refill(counts[shownFloor]);
      });
}

// Answers the file dialog from a script and shows status and progress through the window's own
// QtReporter, as the window does.
class WindowProgressReporter : public tivane::testing::ScriptedReporter {
 public:
  void ShowThrough(tivane::Reporter* shown) { m_shown = shown; }
  void SetStatusText(std::string_view text) override { m_shown->SetStatusText(text); }
  void SetProgressRange(int lower, int upper, int step) override {
    m_shown->SetProgressRange(lower, upper, step);
  }
  void SetProgressPos(int pos) override { m_shown->SetProgressPos(pos); }
  void RepaintNow() override { m_shown->RepaintNow(); }

 private:
  tivane::Reporter* m_shown = nullptr;
};

// File > Import SatcoDX... of a list of 40, 400 or 4000 records into an empty window, until the
// tree is rebuilt and everything pending is done. Baseline: the core's import of the same file.
void BM_SdxImportInTheWindow(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  std::vector<tivane::testing::SdxFields> list;
  for (int i = 0; i < records; ++i) {
    tivane::testing::SdxFields f;
    f.version = "110";
    const int tp = i % std::max(1, records / 2);
    f.satelliteName = "SAT " + std::to_string(tp % 60);
    f.frequencyKhz = 10700000 + (tp / 60) * 9000;
    f.nameSecond = std::to_string(i);
    f.serviceId = i + 1;
    list.push_back(f);
  }
  tivane::testing::TempFolder folder;
  const std::string path = folder.Write("list.sdx", tivane::testing::SdxFileText(list, "\r\n"));

  WindowProgressReporter reporter;
  BenchWindow w(tivane::ChannelDatabase(), &reporter);
  w.window.SetServiceMode(true);
  tivane::QtReporter shown(&w.window, w.window.ProgressBar());
  reporter.ShowThrough(&shown);
  tivane::testing::ScriptedReporter silent;
  tivane::ChannelDatabase core;
  int programs = 0;  // after the last import
  TimePaired(
      state,
      [&] {
        w.window.Database().Clear();
        w.window.RebuildTree();
        reporter.Clear();
        reporter.QueueFiles({path});
        core.Clear();
        silent.Clear();
        Settle();
      },
      [&] {
        w.window.RunCommand(tivane::kCmdImportSdx);
        Settle();
        programs = w.window.Database().TvCount() + w.window.Database().RadioCount();
      },
      [&] {
        (void)tivane::ImportLists(core, tivane::SdxFormat(), tivane::SourcesOf({path}), {},
                                  tivane::kSdxCommandRules, silent);
      });
  if (programs != records) state.SkipWithError("not every record was imported");
  state.counters["records"] = records;
}

// File > Open DBM File... with a full file (254 satellites, 3000 transponders, 4000 programs),
// replacing the data, until the tree is filled and everything pending is done. Baseline: the
// core's load of the same file.
void BM_OpenFullDbmFromTheMenu(benchmark::State& state) {
  tivane::testing::TempFolder folder;
  const QString oldFolder = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.Path()));  // the import log goes there
  const std::vector<uint8_t> bytes = tivane::testing::BuildFullDbm();
  const std::string path = folder.Write("full.DBM", std::string(bytes.begin(), bytes.end()));
  {
    BenchWindow w{tivane::ChannelDatabase()};
    int programs = 0;  // after the last open
    TimePaired(
        state,
        [&] {
          w.reporter.Clear();
          w.reporter.QueueFiles({path});
          w.reporter.QueueAnswer(tivane::Answer::No);  // replace what the last round loaded
        },
        [&] {
          w.window.RunCommand(tivane::kCmdOpenDbm);
          Settle();
          programs = w.window.Database().TvCount() + w.window.Database().RadioCount();
        },
        [&] {
          tivane::ChannelDatabase db;
          std::optional<tivane::DbmTemplate> t;
          (void)tivane::testing::LoadDbmFile(path, tivane::DbmLoadMode::Replace, db, t);
        });
    if (programs != 4000) state.SkipWithError("not opened");
  }
  QDir::setCurrent(oldFolder);
}

}  // namespace

BENCHMARK(BM_OpenFullDbmFromTheMenu)->Apply(RepeatedPaired);
BENCHMARK(BM_RebuildTree)->Arg(1)->Arg(10)->Arg(100)->Apply(RepeatedPaired);
BENCHMARK(BM_ClickAllProg)->Arg(1)->Arg(10)->Arg(100)->Apply(RepeatedPaired);
BENCHMARK(BM_SwitchTvRadio)->Arg(100)->Apply(RepeatedPaired);
BENCHMARK(BM_SdxImportInTheWindow)->Arg(40)->Arg(400)->Arg(4000)->Apply(RepeatedPaired);
