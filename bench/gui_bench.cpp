// The main window on the offscreen platform with a full database: tree rebuild with the
// satellite table, "All Prog" with 4000 rows and the TV/Radio switch, each painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace {

using tivane::MainDialog;

// One shown window with 60 satellites, 2000 transponders and 4000 programs (every tenth one
// radio, or all of them TV).
struct FullWindow {
  explicit FullWindow(bool allTv = false) : window(&reporter) {
    tivane::ChannelDatabase& db = window.Database();
    db = tivane::testing::BuildDatabase(60, 2000, 4000);
    while (allTv && db.RadioCount() > 0) {
      db.AppendProgram(tivane::ProgramListKind::Tv, db.RadioPrograms().front());
      db.Remove(tivane::ProgramListKind::Radio, db.RadioPrograms().begin());
    }
    window.show();
    window.RebuildTree();
    QApplication::processEvents();
  }
  void SelectAllProg() {
    window.Tree()->setCurrentItem(window.Tree()->topLevelItem(0));
    window.repaint();
  }
  tivane::testing::ScriptedReporter reporter;
  MainDialog window;
};

void BM_RebuildTreeWithSatelliteTable(benchmark::State& state) {
  FullWindow full;
  for (auto _ : state) {
    full.window.RebuildTree();
    full.window.repaint();
  }
  state.counters["rows"] = full.window.ListView()->model()->rowCount();
}

void BM_ClickAllProg(benchmark::State& state) {
  FullWindow full(true);
  QTreeWidget* tree = full.window.Tree();
  for (auto _ : state) {
    state.PauseTiming();
    tree->setCurrentItem(tree->topLevelItem(1));
    state.ResumeTiming();
    full.SelectAllProg();
  }
  state.counters["rows"] = full.window.ListView()->model()->rowCount();
}

void BM_SwitchTvRadio(benchmark::State& state) {
  FullWindow full;
  full.SelectAllProg();
  int tab = 0;
  for (auto _ : state) {
    tab = 1 - tab;
    full.window.Tabs()->setCurrentIndex(tab);
    full.window.repaint();
  }
}

BENCHMARK(BM_RebuildTreeWithSatelliteTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickAllProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchTvRadio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
