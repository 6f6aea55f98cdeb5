// SPDX-License-Identifier: GPL-3.0-or-later
// The editing operations on the largest database in user order: filter keystroke, sort,
// keyboard move of 1000 rows, undo and redo, and what 200 steps of history hold (of one-record
// edits, and of the heaviest steps).
#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

#include "Repeated.h"
#include "db/EditHistory.h"
#include "db/Editing.h"
#include "db/RowFilter.h"
#include "db/RowMoves.h"
#include "db/RowSort.h"
#include "support/DatabaseBuilder.h"

namespace {

using tivane::ChannelDatabase;
using tivane::ProgramListKind;
using tivane::ProgramNode;
using tivane::bench::Repeated;

// 254 satellites, 3000 transponders and 4000 TV programs out of order.
ChannelDatabase LargestDatabase() {
  ChannelDatabase db = tivane::testing::BuildDatabase(254, 3000, 4000, true);
  while (!db.RadioPrograms().empty()) {
    db.AppendProgram(ProgramListKind::Tv, db.RadioPrograms().front());
    db.Remove(ProgramListKind::Radio, db.RadioPrograms().begin());
  }
  return db;
}

std::vector<ProgramNode> TvRows(const ChannelDatabase& db) {
  std::vector<ProgramNode> rows;
  for (auto it = db.TvPrograms().begin(); it != db.TvPrograms().end(); ++it) rows.push_back(it);
  return rows;
}

void BM_FilterKeystroke(benchmark::State& state, const char* text) {
  const ChannelDatabase db = LargestDatabase();
  const std::vector<ProgramNode> rows = TvRows(db);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tivane::MatchingRows(db, rows, tivane::RowFilter(text)));
  }
}
BENCHMARK_CAPTURE(BM_FilterKeystroke, name, "program 12")
    ->Apply(Repeated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, number, "11000")
    ->Apply(Repeated)
    ->Unit(benchmark::kMicrosecond);

void BM_Sort4000Programs(benchmark::State& state, tivane::ProgramSortKey key) {
  const ChannelDatabase source = LargestDatabase();
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = source;
    const std::vector<ProgramNode> rows = TvRows(db);
    state.ResumeTiming();
    tivane::SortPrograms(db, ProgramListKind::Tv, rows, key);
  }
}
BENCHMARK_CAPTURE(BM_Sort4000Programs, name, tivane::ProgramSortKey::Name)
    ->Apply(Repeated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sort4000Programs, service_id, tivane::ProgramSortKey::ServiceId)
    ->Apply(Repeated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sort4000Programs, transponder, tivane::ProgramSortKey::Transponder)
    ->Apply(Repeated)
    ->Unit(benchmark::kMicrosecond);

// Ctrl+Down with every fourth row selected (1000 rows).
void BM_KeyboardMove1000Rows(benchmark::State& state) {
  const ChannelDatabase source = LargestDatabase();
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = source;
    const std::vector<ProgramNode> rows = TvRows(db);
    std::vector<int> selected;
    for (int row = 0; row < 4000; row += 4) selected.push_back(row);
    state.ResumeTiming();
    for (const tivane::RowDrop& drop :
         tivane::MoveDrops(rows.size(), selected, tivane::RowMove::Down)) {
      std::vector<ProgramNode> dragged;
      for (int row : drop.rows) dragged.push_back(rows[row]);
      tivane::MovePrograms(db, ProgramListKind::Tv, dragged,
                           drop.target < rows.size() ? rows[drop.target] : db.TvPrograms().end());
    }
  }
}
BENCHMARK(BM_KeyboardMove1000Rows)->Apply(Repeated)->Unit(benchmark::kMicrosecond);

// 200 steps that each edit one program somewhere in the list.
void Edit200Programs(ChannelDatabase& db, tivane::EditHistory& history) {
  history.Reset(db);
  for (int i = 0; i < 200; ++i) {
    const auto node = std::next(db.TvPrograms().begin(), (i * 397) % 4000);
    tivane::ProgramRecord r = *node;
    r.SetLock(r.Lock() ^ 1);
    db.Replace(ProgramListKind::Tv, node, r);
    history.Commit(db, "Edit program", {}, {});
  }
}

void BM_UndoRedoAfter200Edits(benchmark::State& state) {
  ChannelDatabase db = LargestDatabase();
  tivane::EditHistory history;
  Edit200Programs(db, history);
  for (auto _ : state) {
    history.Undo(db);
    history.Redo(db);
  }
  state.counters["history_MB"] = static_cast<double>(history.MemoryBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoRedoAfter200Edits)->Apply(Repeated)->Unit(benchmark::kMicrosecond);

// Undo and redo of a sort, the largest kind of step.
void BM_UndoRedoSort(benchmark::State& state) {
  ChannelDatabase db = LargestDatabase();
  tivane::EditHistory history;
  history.Reset(db);
  tivane::SortPrograms(db, ProgramListKind::Tv, TvRows(db), tivane::ProgramSortKey::Name);
  history.Commit(db, "Sort programs", {}, {});
  for (auto _ : state) {
    history.Undo(db);
    history.Redo(db);
  }
}
BENCHMARK(BM_UndoRedoSort)->Apply(Repeated)->Unit(benchmark::kMicrosecond);

void BM_History200Edits(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = LargestDatabase();
    tivane::EditHistory history;
    state.ResumeTiming();
    Edit200Programs(db, history);
    bytes = history.MemoryBytes();
  }
  state.counters["history_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_History200Edits)->Apply(Repeated);

// The kinds of step that held the most.
enum class HeavyStep { Sort, Move, SortsThenDeleteEverythingAndUndo };

// One step of `kind`, the `i`th of the run: a sort by the next key, or 1000 rows moved down.
void HeavyStepOn(ChannelDatabase& db, HeavyStep kind, int i) {
  const tivane::ProgramSortKey keys[] = {tivane::ProgramSortKey::Name,
                                         tivane::ProgramSortKey::ServiceId,
                                         tivane::ProgramSortKey::Transponder};
  if (kind == HeavyStep::Move) {
    const std::vector<ProgramNode> rows = TvRows(db);
    std::vector<ProgramNode> dragged;
    for (size_t row = static_cast<size_t>(i % 4); row < rows.size(); row += 4) {
      dragged.push_back(rows[row]);
    }
    tivane::MovePrograms(db, ProgramListKind::Tv, dragged, db.TvPrograms().end());
  } else {
    tivane::SortPrograms(db, ProgramListKind::Tv, TvRows(db), keys[i % 3]);
  }
}

// What 200 steps of the full database hold, in the worst cases: 200 sorts, 200 moves of 1000
// rows, and 199 sorts with a delete of every program and its undo. Floor: what the history
// holds with no step (its copy of the data).
void BM_History200HeavySteps(benchmark::State& state) {
  const auto kind = static_cast<HeavyStep>(state.range(0));
  size_t bytes = 0;
  size_t floor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = LargestDatabase();
    tivane::EditHistory history;
    history.Reset(db);
    floor = history.MemoryBytes();
    state.ResumeTiming();
    const int steps = kind == HeavyStep::SortsThenDeleteEverythingAndUndo ? 199 : 200;
    for (int i = 0; i < steps; ++i) {
      HeavyStepOn(db, kind, i);
      history.Commit(db, "Step", {}, {});
    }
    if (kind == HeavyStep::SortsThenDeleteEverythingAndUndo) {
      while (!db.TvPrograms().empty()) db.Remove(ProgramListKind::Tv, db.TvPrograms().begin());
      history.Commit(db, "Delete", {}, {});
      history.Undo(db);
    }
    bytes = history.MemoryBytes();
  }
  state.counters["history_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["floor_MB"] = static_cast<double>(floor) / (1024.0 * 1024.0);
}
BENCHMARK(BM_History200HeavySteps)
    ->Arg(static_cast<int>(HeavyStep::Sort))
    ->Arg(static_cast<int>(HeavyStep::Move))
    ->Arg(static_cast<int>(HeavyStep::SortsThenDeleteEverythingAndUndo))
    ->Iterations(1)
    ->Apply(Repeated);

}  // namespace
