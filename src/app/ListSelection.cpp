// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListSelection.h"

#include <QItemSelectionModel>

#include "ui/SelectedRows.h"

namespace tivane {

std::vector<int> SelectedListRows(const QTableView* list) {
  // A view that was never given a model has no selection model.
  if (!list->selectionModel()) return {};
  const QList<int> rows = SelectedRowsOf(list->selectionModel());
  return std::vector<int>(rows.begin(), rows.end());
}

void SelectListRows(QTableView* list, const std::vector<int>& rows) {
  QAbstractItemModel* model = list->model();
  if (!model || !list->selectionModel()) return;
  QItemSelection selection;
  for (int row : rows) {
    if (row >= 0 && row < model->rowCount()) {
      selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
  }
  // One call replaces the old selection; when no row was in range, it just clears it.
  list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (selection.isEmpty()) return;
  // First means first in `rows` as given, not the topmost: {5, 2} makes row 5 current.
  const QModelIndex first = selection.first().topLeft();
  // NoUpdate moves the current cell without reducing the selection to it.
  list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  list->scrollTo(first);
}

}  // namespace tivane
