// SPDX-License-Identifier: GPL-3.0-or-later
// The selected rows of a view that selects whole rows, read from the selection's ranges.
#pragma once

#include <QList>

class QItemSelectionModel;

namespace tivane {

// The rows whose every column is selected, ascending, each once (as
// QItemSelectionModel::selectedRows gives them). A range that spans every column gives its rows
// at once, so thousands of selected rows cost no more than listing them; only a range over part
// of the columns has its rows checked one by one.
QList<int> SelectedRowsOf(const QItemSelectionModel* selection);

}  // namespace tivane
