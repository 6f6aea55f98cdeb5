// SPDX-License-Identifier: GPL-3.0-or-later
// The list's selected rows and what they refer to, for the commands that work on them.
#pragma once

#include <QTableView>
#include <vector>

namespace tivane {

// The selected rows of the list, ascending.
std::vector<int> SelectedListRows(const QTableView* list);

// Selects exactly `rows` (rows of the list's model), makes the first current and shows it.
void SelectListRows(QTableView* list, const std::vector<int>& rows);

// The nodes of `rows` of a table model.
template <typename Model>
auto NodesOfRows(const Model& model, const std::vector<int>& rows) {
  std::vector<decltype(model.NodeAt(0))> nodes;
  nodes.reserve(rows.size());
  for (int row : rows) nodes.push_back(model.NodeAt(row));
  return nodes;
}

// The rows to work on: the selected ones when there are several, otherwise every shown row.
template <typename Model>
auto SelectedOrAllNodes(const Model& model, const std::vector<int>& selected) {
  if (selected.size() > 1) return NodesOfRows(model, selected);
  return model.Rows();
}

}  // namespace tivane
