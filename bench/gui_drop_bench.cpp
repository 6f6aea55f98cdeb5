// The window's drop handler on the offscreen platform: 1000 selected programs of a 4000-program
// "All Prog" list dropped onto a row, with the list refilled, the moved rows selected again and
// the window painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeWidget>
#include <iterator>
#include <string>

#include "app/EditCommands.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace {

void BM_Drop1000Of4000Programs(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  tivane::MainDialog window(&reporter);
  tivane::ChannelDatabase& db = window.Database();
  const tivane::ChannelDatabase built = tivane::testing::BuildDatabase(60, 2000, 0);
  for (const auto& s : built.Satellites()) db.AppendSatellite(s);
  for (const auto& t : built.Transponders()) db.AppendTransponder(t);
  for (int p = 0; p < 4000; ++p) {
    const tivane::TransponderRecord& tp = *std::next(db.Transponders().begin(), p / 2);
    db.AppendProgram(tivane::ProgramListKind::Tv,
                     tivane::testing::MakeProgram(tp.TpID(), tp.SatID(), "P" + std::to_string(p)));
  }
  window.show();
  window.RebuildTree();
  window.Tree()->setCurrentItem(window.Tree()->topLevelItem(0));
  QApplication::processEvents();
  QTableView* list = window.ListView();

  // Every fourth row, dropped on a row in the middle: records from both sides of the target.
  QList<int> dragged;
  for (int row = 0; row < 4000; row += 4) dragged.append(row);
  const int target = 2001;
  for (auto _ : state) {
    state.PauseTiming();
    QItemSelection selection;
    for (int row : dragged) {
      selection.select(list->model()->index(row, 0),
                       list->model()->index(row, list->model()->columnCount() - 1));
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    state.ResumeTiming();
    window.Edits().RowsDropped(dragged, target);
    window.repaint();
  }
  state.counters["rows"] = list->model()->rowCount();
  state.counters["selected"] = static_cast<double>(list->selectionModel()->selectedRows().size());
}
BENCHMARK(BM_Drop1000Of4000Programs)->Unit(benchmark::kMillisecond);

}  // namespace
