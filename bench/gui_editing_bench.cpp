// SPDX-License-Identifier: GPL-3.0-or-later
// The window's editing commands on a 4000-program "All Prog" list (254 satellites, 3000
// transponders, in user order) on the offscreen platform, each with its refill, re-selection,
// history step and repaint: a filter keystroke, a sort, Ctrl+Down on 1000 selected rows, and
// an undo with its redo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>

#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "ui/FilterBar.h"

namespace {

using tivane::MainDialog;

// A window showing "All Prog" of the largest database, its history started there.
void Prepare(MainDialog& window) {
  tivane::ChannelDatabase db = tivane::testing::BuildDatabase(254, 3000, 4000, true);
  while (!db.RadioPrograms().empty()) {
    db.AppendProgram(tivane::ProgramListKind::Tv, db.RadioPrograms().front());
    db.Remove(tivane::ProgramListKind::Radio, db.RadioPrograms().begin());
  }
  window.Database() = db;
  window.History().StartAfresh();
  window.show();
  window.RebuildTree();
  window.Tree()->setCurrentIndex(window.Tree()->model()->index(0, 0));
  QApplication::processEvents();
}

void SelectEveryFourthRow(QTableView* list) {
  QItemSelection selection;
  for (int row = 0; row < list->model()->rowCount(); row += 4) {
    selection.select(list->model()->index(row, 0),
                     list->model()->index(row, list->model()->columnCount() - 1));
  }
  list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void BM_FilterKeystroke(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  window.RunCommand(tivane::kCmdFilter);
  QLineEdit* edit = window.Filter()->Edit();
  bool longer = true;
  for (auto _ : state) {
    // One more letter, one less, in turn.
    edit->setText(longer ? QStringLiteral("program 12") : QStringLiteral("program 1"));
    longer = !longer;
    window.repaint();
  }
  state.counters["rows"] = window.ListView()->model()->rowCount();
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  bool byName = true;
  for (auto _ : state) {
    window.RunCommand(byName ? tivane::kCmdSortByName : tivane::kCmdSortByServiceId);
    byName = !byName;
    window.repaint();
  }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_MoveDown1000Rows(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  for (auto _ : state) {
    state.PauseTiming();
    SelectEveryFourthRow(window.ListView());
    state.ResumeTiming();
    window.RunCommand(tivane::kCmdMoveDown);
    window.repaint();
  }
}
BENCHMARK(BM_MoveDown1000Rows)->Unit(benchmark::kMillisecond);

void BM_UndoRedoOfAMove(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  SelectEveryFourthRow(window.ListView());
  window.RunCommand(tivane::kCmdMoveDown);
  for (auto _ : state) {
    window.RunCommand(tivane::kCmdUndo);
    window.RunCommand(tivane::kCmdRedo);
    window.repaint();
  }
}
BENCHMARK(BM_UndoRedoOfAMove)->Unit(benchmark::kMillisecond);

}  // namespace
