// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NavigationTree.h"

#include <QItemSelectionModel>
#include <set>

namespace tivane {

// Presents the model's rows and turns the current row into a TreeReference, sent out through
// SelectedReferenceChanged. An ordinary move of the selection goes through OnCurrentChanged, which
// opens the row before it signals. RebuildTree mutes that path with m_rebuilding and sends a
// single signal once the new rows and selection stand. SelectedPath and SelectPath carry a
// selection as plain row numbers, which hold no index into the model.
NavigationTree::NavigationTree(QWidget* parent)
    : QTreeView(parent), m_rows(new NavigationTreeModel(this)) {
  setObjectName(QStringLiteral("navigationTree"));
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformRowHeights(true);
  setModel(m_rows);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { OnCurrentChanged(current); });
}

void NavigationTree::OnCurrentChanged(const QModelIndex& current) {
  if (m_rebuilding) return;
  if (current.isValid()) expand(current);
  emit SelectedReferenceChanged(m_rows->ReferenceAt(current));
}

void NavigationTree::RebuildTree(const ChannelDatabase& db, const TreeReference& toSelect) {
  // The branches open now, by what they show: the root and the satellites' SatIDs.
  const QModelIndex oldRoot = m_rows->SatelliteRootIndex();
  const bool rootExpanded = oldRoot.isValid() && isExpanded(oldRoot);
  // SatIDs are kept instead of indexes because Show resets the model and invalidates them.
  // Satellites sharing a SatID are therefore expanded together afterwards.
  std::set<uint8_t> expandedSatIds;
  for (int row = 0; rootExpanded && row < m_rows->rowCount(oldRoot); ++row) {
    const QModelIndex satellite = m_rows->index(row, 0, oldRoot);
    if (isExpanded(satellite)) expandedSatIds.insert(*m_rows->SatIdAt(satellite));
  }

  setUpdatesEnabled(false);
  m_rebuilding = true;
  m_rows->Show(db);
  const QModelIndex root = m_rows->SatelliteRootIndex();
  if (rootExpanded && root.isValid()) expand(root);
  for (int row = 0; !expandedSatIds.empty() && row < m_rows->rowCount(root); ++row) {
    const QModelIndex satellite = m_rows->index(row, 0, root);
    if (expandedSatIds.count(*m_rows->SatIdAt(satellite))) expand(satellite);
  }
  const QModelIndex remembered = m_rows->IndexOf(toSelect);
  const QModelIndex selected =
      remembered.isValid() ? remembered : (root.isValid() ? root : m_rows->index(0, 0));
  if (selected.parent().isValid()) expand(selected.parent());
  setCurrentIndex(selected);
  expand(selected);
  if (!remembered.isValid() && root.isValid()) scrollTo(m_rows->index(0, 0));
  m_rebuilding = false;
  setUpdatesEnabled(true);
  // Sent even when the same row is selected again, since the records behind it may have changed.
  emit SelectedReferenceChanged(m_rows->ReferenceAt(selected));
}

void NavigationTree::Empty() {
  m_rows->Empty();
  // A model reset clears the current index without currentChanged, so the empty selection has to
  // be announced here.
  emit SelectedReferenceChanged(TreeReference());
}

TreeReference NavigationTree::SelectedReference() const {
  return m_rows->ReferenceAt(currentIndex());
}

// Walks from the current row up to the top, putting each row number in front: the second row under
// the third satellite gives {1, 2, 1}.
std::vector<int> NavigationTree::SelectedPath() const {
  std::vector<int> path;
  for (QModelIndex index = currentIndex(); index.isValid(); index = index.parent()) {
    path.insert(path.begin(), index.row());
  }
  return path;
}

bool NavigationTree::SelectPath(const std::vector<int>& path) {
  QModelIndex index;
  for (int row : path) {
    index = m_rows->index(row, 0, index);
    // Stops at the first missing row, because an invalid parent would make the next number count
    // from the top level.
    if (!index.isValid()) return false;
  }
  if (!index.isValid() || index == currentIndex()) return false;
  setCurrentIndex(index);
  return true;
}

void NavigationTree::RemoveSelectedChild(const TreeReference& reference) {
  m_rows->RemoveChild(currentIndex(), reference);
}

void NavigationTree::RefreshSelectedChild(const TreeReference& reference) {
  m_rows->RefreshChild(currentIndex(), reference);
}

}  // namespace tivane
