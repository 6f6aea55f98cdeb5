// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's commands Add, Del, Edit and Delete programs, the list's Delete and Return keys,
// and the drop handler that reorders records dragged in the list. Every change of the data goes
// through an editing operation of the core.
#pragma once

#include <QList>
#include <QObject>
#include <vector>

#include "app/ListTableModels.h"
#include "db/RowMoves.h"

class QTableView;

namespace tivane {

class CommandRegistry;
class CommandWindow;
class DragListCtrl;
class NavigationTree;
enum class DeleteMode;

// The views the editing commands read their selection from and update.
struct EditViews {
  NavigationTree* tree;
  DragListCtrl* list;
  SatelliteTableModel& satellites;
  TransponderTableModel& transponders;
  ProgramTableModel& programs;
};

class EditCommands : public QObject {
  Q_OBJECT

 public:
  // Connects the list's drop notice and its Delete and Return keys.
  EditCommands(CommandWindow& window, const EditViews& views);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  void Add();
  void Del();
  void Edit();
  void DeletePrograms();
  // Moves the dropped rows' records next to the drop row's record (DragListCtrl's drop notice).
  void RowsDropped(const QList<int>& draggedRows, int dropRow);
  // Runs the drops of a move in turn and selects the rows of the `selected` records afterwards.
  void MoveRows(const std::vector<RowDrop>& drops, const std::vector<int>& selected);

 signals:
  // A drop's move is done (the history makes it a step).
  void RowsMoved(const QList<int>& draggedRows);

 private:
  // True while the commands may look at the tree: no transfer, a root and a selected item.
  bool CanEdit() const;
  void DeleteSelected(DeleteMode mode);

  CommandWindow& m_window;
  EditViews m_views;
};

}  // namespace tivane
