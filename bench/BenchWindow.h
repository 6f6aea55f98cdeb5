// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks' fixtures: shown main windows on the offscreen platform over databases
// of the largest size a DBM file holds, in a user's own order or in file order, and their
// floors (the same widgets over trivial models of the same shape).
#pragma once

#include <QApplication>
#include <algorithm>

#include "FloorWindow.h"
#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "db/ListTables.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane::bench {

// The largest database a DBM file holds scaled to `percent` (100: 254 satellites, 3000
// transponders, 4000 programs). `userOrder` puts transponders and programs out of file order;
// `allTv` files every program on the TV list (else every tenth one is radio).
inline ChannelDatabase LargestDatabase(int percent, bool userOrder, bool allTv = false) {
  auto scaled = [percent](int count) { return std::max(1, count * percent / 100); };
  ChannelDatabase db = testing::BuildDatabase(scaled(254), scaled(3000), scaled(4000), userOrder);
  while (allTv && db.RadioCount() > 0) {
    db.AppendProgram(ProgramListKind::Tv, db.RadioPrograms().front());
    db.Remove(ProgramListKind::Radio, db.RadioPrograms().begin());
  }
  return db;
}

// Lets the window do everything it has pending: layouts, list fills, paints.
inline void Settle() { QApplication::processEvents(); }

// A shown window holding `db`, with the tree built and everything pending done.
struct BenchWindow {
  explicit BenchWindow(const ChannelDatabase& db, Reporter* shown = nullptr)
      : window(shown ? shown : &reporter) {
    window.Database() = db;
    window.show();
    window.RebuildTree();
    Settle();
  }
  void Select(int topLevelItem) {
    window.Tree()->setCurrentIndex(window.Tree()->model()->index(topLevelItem, 0));
    Settle();
  }
  testing::ScriptedReporter reporter;
  MainDialog window;
};

// The floor of `w`: a shown window of the same size with a tree of the same shape and a table
// of `rows` rows and the program list's columns, everything pending done.
struct FloorOfWindow {
  FloorOfWindow(BenchWindow& w, int rows)
      : floor(w.window.Database().SatelliteCount(),
              1 + w.window.Database().TransponderCount() /
                      std::max(1, w.window.Database().SatelliteCount()),
              rows, kProgramColumnCount, w.window.size()) {
    floor.window.show();
    floor.ShowTreeAfresh();
    Settle();
  }
  void Refill(int rows) {
    floor.tableModel.Refill(rows);
    Settle();
  }
  FloorWindow floor;
};

}  // namespace tivane::bench
