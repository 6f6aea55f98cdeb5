// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a record of the data into view for the commands that point at one (a difference of
// Compare with file, a finding of Check list): the tab of its program list, the tree item whose
// table holds it, and its row selected.
#pragma once

#include "db/ListCheck.h"
#include "db/ListDiff.h"

class QTabBar;

namespace tivane {

class CommandWindow;
class ListPane;

// The table a finding of the check is about.
DiffList DiffListOf(CheckedList list);

// Shows the table of `list` and selects its record at `row` (0-based); nothing when there is
// no such record.
void ShowRecord(CommandWindow& window, QTabBar& tabs, ListPane& pane, DiffList list, int row);

}  // namespace tivane
