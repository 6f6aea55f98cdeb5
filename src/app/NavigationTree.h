// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation tree: "All Prog", "Satellite" with the satellites, their "All Channels" and
// transponders, as a view over NavigationTreeModel. Shown afresh after a change of the lists,
// with the branches that were expanded expanded again; an edited record only has its label
// refreshed.
#pragma once

#include <QTreeView>
#include <vector>

#include "app/NavigationTreeModel.h"
#include "app/TreeReference.h"

namespace tivane {

class NavigationTree : public QTreeView {
  Q_OBJECT

 public:
  explicit NavigationTree(QWidget* parent);

  // Shows `db` afresh and selects the row referring to `toSelect` (the last one when several
  // do); without such a row, "All Prog" for an unlinked image, else "Satellite".
  void RebuildTree(const ChannelDatabase& db, const TreeReference& toSelect = {});
  // Removes every row; the list view follows with no selection.
  void Empty();

  // The reference of the selected row; Kind::None when nothing is selected.
  TreeReference SelectedReference() const;
  // The selected row as row numbers from the top down; empty when nothing is selected.
  std::vector<int> SelectedPath() const;
  // Selects the row at `path`; false (and nothing changes) when it is already selected or gone.
  bool SelectPath(const std::vector<int>& path);
  // Deletes the child of the selected row that refers to `reference` (after a delete).
  void RemoveSelectedChild(const TreeReference& reference);
  // Writes the label of the selected row's child that refers to `reference` (a satellite or a
  // transponder) afresh from its record, keeping its position number (after an edit).
  void RefreshSelectedChild(const TreeReference& reference);

  NavigationTreeModel* Rows() const { return m_rows; }

 signals:
  // The selection moved to another row (or to none).
  void SelectedReferenceChanged(const TreeReference& reference);

 private:
  void OnCurrentChanged(const QModelIndex& current);

  NavigationTreeModel* m_rows;
  bool m_rebuilding = false;
};

}  // namespace tivane
