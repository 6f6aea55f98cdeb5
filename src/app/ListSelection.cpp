#include "app/ListSelection.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace tivane {

std::vector<int> SelectedListRows(const QTableView* list) {
  std::vector<int> rows;
  if (!list->selectionModel()) return rows;
  for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  return rows;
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
  list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (selection.isEmpty()) return;
  const QModelIndex first = selection.first().topLeft();
  list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  list->scrollTo(first);
}

}  // namespace tivane
