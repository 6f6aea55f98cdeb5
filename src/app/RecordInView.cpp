// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordInView.h"

#include <QTabBar>
#include <iterator>

#include "app/CommandWindow.h"
#include "app/ListPane.h"

namespace tivane {

// Turns a finding's list into the matching table and brings one record of a table into view.
// ShowRecord first rebuilds the tree at the item whose table holds the record and selects the row
// last, because the selection acts on the table then shown.
DiffList DiffListOf(CheckedList list) {
  switch (list) {
    case CheckedList::Satellites:
      return DiffList::Satellites;
    case CheckedList::Transponders:
      return DiffList::Transponders;
    case CheckedList::Tv:
      return DiffList::TvPrograms;
    case CheckedList::Radio:
      break;
  }
  return DiffList::RadioPrograms;
}

void ShowRecord(CommandWindow& window, QTabBar& tabs, ListPane& pane, DiffList list, int row) {
  ChannelDatabase& db = window.Database();
  switch (list) {
    case DiffList::Satellites:
      window.RebuildTree(TreeReference::SatelliteRoot());
      // A negative row shows the satellite table without selecting anything.
      if (row >= 0) pane.SelectRow(row);
      return;
    case DiffList::Transponders: {
      const TransponderNode node = std::next(db.Transponders().begin(), row);
      const SatelliteNode satellite = db.FindSatellite(node->SatID());
      // A transponder is listed under its satellite, so without a satellite of that SatID there is
      // no table to open and the view stays as it was.
      if (satellite == db.Satellites().end()) return;
      window.RebuildTree(TreeReference::ForSatellite(satellite));
      return pane.SelectRecord(node);
    }
    case DiffList::TvPrograms:
    case DiffList::RadioPrograms: {
      const ProgramListKind kind =
          list == DiffList::TvPrograms ? ProgramListKind::Tv : ProgramListKind::Radio;
      tabs.setCurrentIndex(kind == ProgramListKind::Tv ? 0 : 1);
      window.RebuildTree(TreeReference::AllProg());
      return pane.SelectRecord(std::next(db.Programs(kind).begin(), row));
    }
  }
}

}  // namespace tivane
