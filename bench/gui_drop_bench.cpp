// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drop on the offscreen platform: 1000 selected programs (every fourth row) of a
// 4000-program "All Prog" list in a user's own order, the largest database a DBM file holds,
// dropped onto a row in the middle, with the list refilled, the moved rows selected again and
// everything pending processed. Baseline: the core's move of the same records.
#include <benchmark/benchmark.h>

#include <QItemSelectionModel>
#include <QTableView>
#include <optional>

#include "BenchWindow.h"
#include "Repeated.h"
#include "db/Editing.h"
#include "ui/DragListCtrl.h"
#include "ui/SelectedRows.h"

namespace {

using tivane::bench::BenchWindow;
using tivane::bench::RepeatedPaired;
using tivane::bench::Settle;
using tivane::bench::TimePaired;

void BM_Drop1000Of4000Programs(benchmark::State& state) {
  const tivane::ChannelDatabase source = tivane::bench::LargestDatabase(100, true, true);
  BenchWindow w(source);
  w.Select(0);
  auto* list = qobject_cast<tivane::DragListCtrl*>(w.window.ListView());
  if (!list) return state.SkipWithError("the list is no DragListCtrl");

  QList<int> dragged;
  for (int row = 0; row < 4000; row += 4) dragged.append(row);
  const int target = 2001;
  std::optional<tivane::ChannelDatabase> core;
  std::vector<tivane::ProgramNode> nodes;
  tivane::ProgramNode coreTarget;
  QList<int> selected;  // after the last drop
  TimePaired(
      state,
      [&] {
        QItemSelection selection;
        for (int row : dragged) {
          selection.select(list->model()->index(row, 0),
                           list->model()->index(row, list->model()->columnCount() - 1));
        }
        list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        Settle();
        core.emplace(source);
        nodes.clear();
        const tivane::ProgramList& tv = core->TvPrograms();
        int row = 0;
        for (auto it = tv.begin(); it != tv.end(); ++it, ++row) {
          if (row % 4 == 0) nodes.push_back(it);
          if (row == target) coreTarget = it;
        }
      },
      [&] {
        emit list->RowsDropped(dragged, target);
        Settle();
        selected = tivane::SelectedRowsOf(list->selectionModel());
      },
      [&] { tivane::MovePrograms(*core, tivane::ProgramListKind::Tv, nodes, coreTarget); });
  // After a drop the moved rows are selected as one block.
  const bool oneBlock = selected.size() == dragged.size() &&
                        selected.back() - selected.front() + 1 == selected.size();
  if (!oneBlock) state.SkipWithError("the drop did not move the rows");
  state.counters["rows"] = list->model()->rowCount();
  state.counters["dragged"] = dragged.size();
}

}  // namespace

BENCHMARK(BM_Drop1000Of4000Programs)->Apply(RepeatedPaired);
