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

#include "FloorWindow.h"
#include "Repeated.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "db/ListTables.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "ui/FilterBar.h"

namespace {

using tivane::MainDialog;
using tivane::bench::RepeatedPaired;
using tivane::bench::TimePaired;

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

// Paints the window and does what is pending (layouts, timers that are due), as a person sees it.
void Shown(QWidget& window) {
  window.repaint();
  QApplication::processEvents();
}

// The floor of every figure here: a window of the same size and widgets whose table is refilled
// with the rows the step leaves on show, painted the same way.
struct Floor {
  explicit Floor(MainDialog& window)
      : floor(2, 1, window.ListView()->model()->rowCount(), tivane::kProgramColumnCount,
              window.size()) {
    floor.window.show();
    Shown(floor.window);
  }
  void Refill(int rows) {
    floor.tableModel.Refill(rows);
    Shown(floor.window);
  }
  tivane::bench::FloorWindow floor;
};

void BM_FilterKeystroke(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  window.RunCommand(tivane::kCmdFilter);
  QLineEdit* edit = window.Filter()->Edit();
  Floor floor(window);
  bool longer = true;
  int rows = 0;
  TimePaired(
      state, [] {},
      [&] {
        // One more letter, one less, in turn.
        edit->setText(longer ? QStringLiteral("program 12") : QStringLiteral("program 1"));
        longer = !longer;
        Shown(window);
        rows = window.ListView()->model()->rowCount();
      },
      [&] { floor.Refill(rows); });
  state.counters["rows"] = rows;
}
BENCHMARK(BM_FilterKeystroke)->Apply(RepeatedPaired);

void BM_SortByName(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  Floor floor(window);
  const int rows = window.ListView()->model()->rowCount();
  bool byName = true;
  TimePaired(
      state, [] {},
      [&] {
        window.RunCommand(byName ? tivane::kCmdSortByName : tivane::kCmdSortByServiceId);
        byName = !byName;
        Shown(window);
      },
      [&] { floor.Refill(rows); });
}
BENCHMARK(BM_SortByName)->Apply(RepeatedPaired);

void BM_MoveDown1000Rows(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  Floor floor(window);
  const int rows = window.ListView()->model()->rowCount();
  TimePaired(
      state, [&] { SelectEveryFourthRow(window.ListView()); },
      [&] {
        window.RunCommand(tivane::kCmdMoveDown);
        Shown(window);
      },
      [&] { floor.Refill(rows); });
}
BENCHMARK(BM_MoveDown1000Rows)->Apply(RepeatedPaired);

void BM_UndoRedoOfAMove(benchmark::State& state) {
  tivane::testing::ScriptedReporter reporter;
  MainDialog window(&reporter);
  Prepare(window);
  SelectEveryFourthRow(window.ListView());
  window.RunCommand(tivane::kCmdMoveDown);
  Floor floor(window);
  const int rows = window.ListView()->model()->rowCount();
  TimePaired(
      state, [] {},
      [&] {
        window.RunCommand(tivane::kCmdUndo);
        window.RunCommand(tivane::kCmdRedo);
        Shown(window);
      },
      [&] {
        floor.Refill(rows);
        floor.Refill(rows);
      });
}
BENCHMARK(BM_UndoRedoOfAMove)->Apply(RepeatedPaired);

}  // namespace
