// SPDX-License-Identifier: GPL-3.0-or-later
// The width a list column starts with, measured in the list's own font (so at any scale).
#pragma once

#include "db/ListTables.h"

class QTableView;

namespace tivane {

// The column's rule (its measured text and spaces, or its fixed pixels), widened where the
// header would cut the column's title or the widest value a cell of the column shows would not
// fit with the cell's margins.
int ColumnWidth(const ColumnSpec& spec, const QTableView* list);

}  // namespace tivane
