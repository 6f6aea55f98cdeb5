// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with a scripted reporter, and helpers to read what it shows.
#pragma once

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "TreeTexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "support/ScriptedReporter.h"

namespace tivane::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : window(std::make_unique<MainDialog>(&reporter)) {}

  // Opens the popup holding `id` as the person would, so that its rules run, and reports the
  // entry's state.
  bool MenuEnabledAfterOpening(int id) {
    emit window->MenuOf(id)->aboutToShow();
    return window->MenuAction(id)->isEnabled();
  }

  std::vector<std::string> TreeTexts() const { return TreeTextsOf(*window->Tree()->model()); }

  std::string SelectedTreeText() const {
    return window->Tree()->currentIndex().data().toString().toStdString();
  }

  // The first tree row showing `text`, or an invalid index.
  QModelIndex FindTreeItem(const std::string& text) const {
    QAbstractItemModel* rows = window->Tree()->model();
    const QModelIndexList found =
        rows->match(rows->index(0, 0), Qt::DisplayRole, QString::fromStdString(text), 1,
                    Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
  }

  void SelectTreeItem(const std::string& text) {
    const QModelIndex item = FindTreeItem(text);
    ASSERT_TRUE(item.isValid()) << text;
    window->Tree()->setCurrentIndex(item);
  }

  int TreeTopLevelRows() const { return window->Tree()->model()->rowCount(); }

  QAbstractItemModel* ListModel() const { return window->ListView()->model(); }
  int ListRows() const { return ListModel() ? ListModel()->rowCount() : 0; }
  int ListColumns() const { return ListModel() ? ListModel()->columnCount() : 0; }
  std::string Cell(int row, int column) const {
    return ListModel()->index(row, column).data().toString().toStdString();
  }
  std::string Header(int column) const {
    return ListModel()->headerData(column, Qt::Horizontal).toString().toStdString();
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    for (int r = 0; r < ListRows(); ++r) cells.push_back(Cell(r, column));
    return cells;
  }

  // Selects exactly these list rows.
  void SelectRows(const std::vector<int>& rows) {
    QItemSelectionModel* selection = window->ListView()->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
      selection->select(ListModel()->index(row, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  // The selected list rows, ascending.
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : window->ListView()->selectionModel()->selectedRows()) {
      rows.push_back(i.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  ScriptedReporter reporter;
  std::unique_ptr<MainDialog> window;
  // Checks every signal and answer of the tree's model while the commands change it.
  QAbstractItemModelTester treeTester{window->Tree()->model(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace tivane::testing
