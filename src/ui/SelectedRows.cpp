// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SelectedRows.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace tivane {

QList<int> SelectedRowsOf(const QItemSelectionModel* selection) {
  QList<int> rows;
  if (!selection || !selection->model() || !selection->hasSelection()) return rows;
  const int lastColumn = selection->model()->columnCount() - 1;
  for (const QItemSelectionRange& range : selection->selection()) {
    const bool wholeRows = range.left() == 0 && range.right() == lastColumn;
    for (int row = range.top(); row <= range.bottom(); ++row) {
      // isRowSelected() looks at the whole selection, so a row whose columns are covered by
      // several ranges together counts too.
      if (wholeRows || selection->isRowSelected(row, range.parent())) rows.append(row);
    }
  }
  // Two ranges over columns 0-1 and 2-3 of row 5 append 5 twice; sorting brings equal rows
  // together, which std::unique needs.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

}  // namespace tivane
