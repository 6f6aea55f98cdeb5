// SPDX-License-Identifier: GPL-3.0-or-later
// The window's list pane: the table of the records the tree's selection names (satellites,
// a satellite's transponders, or programs), with the column widths the person set and the place
// each table was scrolled to when it is shown again.
#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/ListTableModels.h"
#include "app/TreeReference.h"
#include "db/ChannelDatabase.h"

class QAbstractItemModel;
class QWidget;

namespace tivane {

class DragListCtrl;
class EditorSettings;
struct ColumnSpec;

class ListPane : public QObject {
  Q_OBJECT

 public:
  // The list view is a child of `parent`.
  explicit ListPane(QWidget* parent);

  DragListCtrl* View() const { return m_list; }
  SatelliteTableModel& Satellites() { return m_satellites; }
  TransponderTableModel& Transponders() { return m_transponders; }
  ProgramTableModel& Programs() { return m_programs; }
  ShownTable Shown() const;

  // Shows the table of `db` that `reference` names (none for no selection), programs of the
  // list `programs`; at the top the first time and where it was left when shown again.
  void ShowFor(const ChannelDatabase& db, const TreeReference& reference, ProgramListKind programs);
  // Shows no table.
  void Clear();
  // The records of the selected rows of the program table; empty when it is not on show.
  std::vector<ProgramNode> SelectedPrograms() const;
  // Selects row `row` of the table on show and scrolls to it.
  void SelectRow(int row);
  // The same for the row of a record of the transponder (program) table on show; nothing when
  // the table does not hold it.
  void SelectRecord(TransponderNode transponder);
  void SelectRecord(ProgramNode program);

  // Takes the column widths remembered in `settings`; keeps the person's there.
  void TakeColumnWidths(const EditorSettings& settings);
  void KeepColumnWidths(EditorSettings& settings) const;

 signals:
  // A row was double-clicked.
  void EditRequested();
  // Another table (or none) is on show.
  void TableShown();

 private:
  using TableKey = std::tuple<int, const void*, int>;

  void Fill(const ChannelDatabase& db, const TreeReference& reference, ProgramListKind programs);
  void ShowTable(QAbstractItemModel* model, const ColumnSpec* specs, int columns);
  void RememberColumnWidths();
  // The three record tables with the names their column widths are kept under.
  std::array<std::pair<const QAbstractItemModel*, const char*>, 3> KeptTables() const;

  DragListCtrl* m_list;
  SatelliteTableModel m_satellites;
  TransponderTableModel m_transponders;
  ProgramTableModel m_programs;
  // Column widths the person set, by table, kept while the window is open.
  std::map<const QAbstractItemModel*, QList<int>> m_columnWidths;
  bool m_fillingTable = false;
  // Where each table shown was scrolled to, by the table a tree item shows.
  std::map<TableKey, int> m_scrollPositions;
  TableKey m_shownTable{-1, nullptr, -1};
};

}  // namespace tivane
