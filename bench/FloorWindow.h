// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window benchmarks: the same Qt widgets as the editor's window (a main window
// with a tree beside a table) over trivial models of the same shape and row count, painted the
// same way. What the editor costs beyond it is its own.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>
#include <QTreeView>

namespace tivane::bench {

// `rows` x `columns` cells of one short text.
class TrivialTable : public QAbstractTableModel {
 public:
  TrivialTable(int rows, int columns) : m_rows(rows), m_columns(columns) {}
  // A reset to `rows` rows, as the editor's lists refill.
  void Refill(int rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : m_rows;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : m_columns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole && index.isValid() ? QVariant(QStringLiteral("0123"))
                                                      : QVariant();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? QVariant(QStringLiteral("Column"))
                                         : QVariant(section + 1);
  }

 private:
  int m_rows;
  int m_columns;
};

// Two roots, the second with `branches` children of `leaves` children each, one fixed label.
class TrivialTree : public QAbstractItemModel {
 public:
  TrivialTree(int branches, int leaves) : m_branches(branches), m_leaves(leaves) {}
  // A model reset, as the editor's tree is shown afresh.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
    if (!hasIndex(row, column, parent)) return {};
    return createIndex(row, column, parent.isValid() ? quintptr(1 + Depth(parent)) : 0);
  }
  QModelIndex parent(const QModelIndex& child) const override {
    if (!child.isValid() || child.internalId() == 0) return {};
    return child.internalId() == 1 ? createIndex(1, 0, quintptr(0)) : QModelIndex();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    if (!parent.isValid()) return 2;
    if (parent.internalId() == 0) return parent.row() == 1 ? m_branches : 0;
    return parent.internalId() == 1 ? m_leaves : 0;
  }
  int columnCount(const QModelIndex& = {}) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole && index.isValid() ? QVariant(QStringLiteral("12.ASTRA"))
                                                      : QVariant();
  }

 private:
  static int Depth(const QModelIndex& index) { return static_cast<int>(index.internalId()); }
  int m_branches;
  int m_leaves;
};

// A main window with the tree beside the table, as large as the editor's.
struct FloorWindow {
  FloorWindow(int branches, int leaves, int rows, int columns, QSize size)
      : treeModel(branches, leaves), tableModel(rows, columns) {
    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    tree = new QTreeView(central);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setModel(&treeModel);
    table = new QTableView(central);
    table->setModel(&tableModel);
    layout->addWidget(tree, 1);
    layout->addWidget(table, 3);
    window.setCentralWidget(central);
    window.resize(size);
  }
  // Shows the tree afresh with its second root open and selected, as the editor's rebuild does.
  void ShowTreeAfresh() {
    treeModel.Reset();
    const QModelIndex root = treeModel.index(1, 0);
    tree->expand(root);
    tree->setCurrentIndex(root);
  }
  TrivialTree treeModel;
  TrivialTable tableModel;
  QMainWindow window;
  QTreeView* tree = nullptr;
  QTableView* table = nullptr;
};

}  // namespace tivane::bench
