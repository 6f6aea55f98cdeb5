// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation tree: "All Prog", "Satellite" with the satellites, their "All Channels" and
// transponders; rebuilt from the database after a change of the lists, with the items that were
// expanded expanded again. An edited record only has its label refreshed.
#pragma once

#include <QTreeWidget>
#include <optional>

#include "app/TreeReference.h"

namespace tivane {

class NavigationTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit NavigationTree(QWidget* parent);

  // Rebuilds every item and selects the item referring to `toSelect` (the last one inserted when
  // several do); without such an item, "All Prog" for an unlinked image, else "Satellite".
  void RebuildTree(const ChannelDatabase& db, const TreeReference& toSelect = {});
  // Removes every item; the list view follows with no selection.
  void Empty();

  // The reference of the selected item; Kind::None when nothing is selected.
  TreeReference SelectedReference() const;
  // Deletes the first child of the selected item that refers to `reference` (after a delete).
  void RemoveSelectedChild(const TreeReference& reference);
  // Writes the label of the selected item's child that refers to `reference` (a satellite or a
  // transponder) afresh from its record, keeping its position number (after an edit).
  void RefreshSelectedChild(const TreeReference& reference);

  static TreeReference ReferenceOf(const QTreeWidgetItem* item);

 private:
  QTreeWidgetItem* SelectedChild(const TreeReference& reference) const;

 signals:
  // The selection moved to another item (or to none).
  void SelectedReferenceChanged(const TreeReference& reference);
};

}  // namespace tivane
