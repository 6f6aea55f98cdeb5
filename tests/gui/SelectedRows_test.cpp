// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SelectedRows.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace tivane {
namespace {

// A block of cells with both corners included; the cases fill it by position, in this order.
struct Cells {
  int top, left, bottom, right;
};

// Each case gets a fresh model of 10 rows and 4 columns, so a row counts as whole only with
// columns 0 to 3 selected: {2, 0, 2, 2} lacks column 3 and row 2 is left out.
TEST(SelectedRows, GivesTheRowsWhoseEveryColumnIsSelected) {
  const struct {
    const char* name;
    std::vector<Cells> selected;
    QList<int> rows;
  } cases[] = {
      {"nothing", {}, {}},
      {"one block", {{2, 0, 4, 3}}, {2, 3, 4}},
      {"scattered rows, out of order", {{7, 0, 7, 3}, {1, 0, 1, 3}, {5, 0, 5, 3}}, {1, 5, 7}},
      {"overlapping blocks", {{1, 0, 3, 3}, {2, 0, 5, 3}}, {1, 2, 3, 4, 5}},
      {"a single cell is no row", {{6, 1, 6, 1}}, {}},
      {"a row selected in two halves", {{4, 0, 4, 1}, {4, 2, 4, 3}}, {4}},
      {"part of a row beside whole rows", {{0, 0, 1, 3}, {2, 0, 2, 2}}, {0, 1}},
  };
  for (const auto& c : cases) {
    QStandardItemModel model(10, 4);
    QItemSelectionModel selection(&model);
    for (const Cells& cells : c.selected) {
      // Blocks add up under Select, which lets two halves make a row.
      selection.select(QItemSelection(model.index(cells.top, cells.left),
                                      model.index(cells.bottom, cells.right)),
                       QItemSelectionModel::Select);
    }
    // QList compares in order, so the rows must come ascending and once each, even where blocks
    // overlap.
    EXPECT_EQ(SelectedRowsOf(&selection), c.rows) << c.name;
  }
}

TEST(SelectedRows, NoSelectionModelGivesNoRows) { EXPECT_TRUE(SelectedRowsOf(nullptr).isEmpty()); }

}  // namespace
}  // namespace tivane
