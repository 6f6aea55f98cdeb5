// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with a scripted reporter, and helpers to read what it shows.
#pragma once

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QTreeWidget>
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

  // The texts of the tree, depth first, children indented by two spaces per level.
  std::vector<std::string> TreeTexts() const {
    std::vector<std::string> texts;
    QTreeWidget* tree = window->Tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) Collect(tree->topLevelItem(i), 0, texts);
    return texts;
  }

  std::string SelectedTreeText() const {
    QTreeWidgetItem* item = window->Tree()->currentItem();
    return item ? item->text(0).toStdString() : std::string();
  }

  QTreeWidgetItem* FindTreeItem(const std::string& text) const {
    const auto found = window->Tree()->findItems(QString::fromStdString(text),
                                                 Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

  void SelectTreeItem(const std::string& text) {
    QTreeWidgetItem* item = FindTreeItem(text);
    ASSERT_NE(item, nullptr) << text;
    window->Tree()->setCurrentItem(item);
  }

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

 private:
  static void Collect(QTreeWidgetItem* item, int depth, std::vector<std::string>& texts) {
    texts.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) Collect(item->child(i), depth + 1, texts);
  }
};

}  // namespace tivane::testing
