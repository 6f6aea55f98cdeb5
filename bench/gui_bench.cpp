// The main window on the offscreen platform with a full database: tree rebuild with the
// satellite table, "All Prog" with 4000 rows, the TV/Radio switch and opening a full DBM file
// from the menu, each painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include "app/CommandTable.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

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

// A DBM file of 60 satellites, 2000 transponders and 4000 programs (every tenth one radio).
std::vector<uint8_t> FullDbm() {
  using namespace tivane::testing;
  DbmBuilder builder;
  for (int s = 0; s < 60; ++s) builder.Satellite(s, MakeSatelliteSlot("SAT " + std::to_string(s)));
  for (int t = 0; t < 2000; ++t) {
    builder.Transponder(t, MakeTransponderSlot(static_cast<uint8_t>(t * 60 / 2000),
                                               10700 + static_cast<uint32_t>(t % 1000)));
  }
  for (int p = 0; p < 4000; ++p) {
    const int tp = p / 2;
    builder.Program(
        p, MakeProgramSlot(
               "PROG " + std::to_string(p), static_cast<uint8_t>(tp * 60 / 2000),
               static_cast<uint16_t>(tp),
               p % 10 == 9 ? tivane::ProgramSlot::kServiceRadio : tivane::ProgramSlot::kServiceTv));
  }
  return builder.Build();
}

// File > Open DBM File... with a full file, replacing the data, until the tree is filled.
void BM_OpenFullDbmFromTheMenu(benchmark::State& state) {
  tivane::testing::TempFolder folder;
  const QString oldFolder = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.Path()));  // the import log goes there
  const std::vector<uint8_t> bytes = FullDbm();
  const std::string path = folder.Write("full.DBM", std::string(bytes.begin(), bytes.end()));
  tivane::testing::ScriptedReporter reporter;
  {
    MainDialog window(&reporter);
    window.SetWait([](int) {});
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
      reporter.QueueFiles({path});
      reporter.QueueAnswer(tivane::Answer::No);  // replace what the last round loaded
      window.RunCommand(tivane::kCmdOpenDbm);
      window.repaint();
    }
    state.counters["programs"] = window.Database().TvCount() + window.Database().RadioCount();
  }
  QDir::setCurrent(oldFolder);
}

BENCHMARK(BM_RebuildTreeWithSatelliteTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickAllProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchTvRadio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullDbmFromTheMenu)->Unit(benchmark::kMillisecond);

}  // namespace
