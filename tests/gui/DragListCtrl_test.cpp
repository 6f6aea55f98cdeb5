// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DragListCtrl.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "GuiWait.h"

namespace tivane::testing {
namespace {

// Drives a DragListCtrl with simulated mouse and key events and checks its target row, its drag
// picture, its scrolling and the RowsDropped signal. The usual path is Fill(), which shows the
// list and waits for the window, then SelectRows(), then PressAndMove(), which leaves the button
// down so that a test can look at the running drag before it releases. The signal comes only after
// the release has been handled, so the tests run the event loop before they count it. The model is
// declared before the list and therefore outlives it.
class DragListCtrlTest : public ::testing::Test {
 protected:
  // Sizes the view for six rows plus 40 pixels. Six rows leave an empty strip at the bottom where
  // no row lies, and 60 rows have to scroll. The model is set before the resize because
  // rowHeight(0) needs a row.
  void Fill(int rows) {
    model.clear();
    for (int r = 0; r < rows; ++r) {
      model.appendRow(new QStandardItem(rows <= 26 ? QString(QChar('A' + r)) : QString::number(r)));
    }
    list.setModel(&model);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.resize(200, 40 + 6 * list.rowHeight(0) + list.horizontalHeader()->height());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  // Selects through the selection model, without mouse events that could start a drag. Select adds
  // to what is there, hence the clearing first.
  void SelectRows(std::initializer_list<int> rows) {
    list.clearSelection();
    for (int row : rows) {
      list.selectionModel()->select(model.index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  QWidget* Viewport() { return list.viewport(); }
  // The position is in viewport coordinates and changes as the list scrolls, so it is computed
  // anew for each use.
  QPoint RowCentre(int row) {
    return QPoint(20, list.rowViewportPosition(row) + list.rowHeight(row) / 2);
  }
  // Presses on `from`, moves in small steps to `to` and keeps the button down.
  void PressAndMove(int from, QPoint to) {
    const QPoint start = RowCentre(from);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, start);
    const int steps = 8;
    // Multiplying before dividing makes the last step, i = 8, end exactly on `to`.
    for (int i = 1; i <= steps; ++i) {
      QTest::mouseMove(Viewport(), start + (to - start) * i / steps);
    }
  }
  std::vector<int> Selected() {
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
      rows.push_back(index.row());
    // selectedRows() promises no order, so the rows are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  QStandardItemModel model;
  DragListCtrl list;
};

TEST_F(DragListCtrlTest, DraggingTwoRowsOntoAnotherAnnouncesThemAfterTheRelease) {
  Fill(6);
  SelectRows({3, 4});
  QSignalSpy dropped(&list, &DragListCtrl::RowsDropped);
  PressAndMove(3, RowCentre(1));
  ASSERT_TRUE(list.IsDragging());
  EXPECT_EQ(list.TargetRow(), 1);
  ASSERT_NE(list.DragPicture(), nullptr);
  // The picture is as high as the dragged rows together, here two.
  EXPECT_EQ(list.DragPicture()->height(), list.rowHeight(3) + list.rowHeight(4));
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4}));  // the highlight leaves the selection alone

  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_FALSE(list.IsDragging());
  EXPECT_EQ(list.DragPicture(), nullptr);
  EXPECT_EQ(list.TargetRow(), -1);
  EXPECT_EQ(dropped.count(), 0);  // delivered once the mouse handling has finished
  // Runs the event loop until the signal arrives, or fails after two seconds.
  ASSERT_TRUE(dropped.wait(2000));
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped[0][0].value<QList<int>>(), (QList<int>{3, 4}));
  EXPECT_EQ(dropped[0][1].toInt(), 1);
  // What was dragged and where it was dropped stays readable after the drag has ended, unlike
  // TargetRow(), which is back at -1.
  EXPECT_EQ(list.DraggedRows(), (QList<int>{3, 4}));
  EXPECT_EQ(list.DropRow(), 1);
}

TEST_F(DragListCtrlTest, TheTargetFollowsOnlyTheVerticalPosition) {
  Fill(6);
  SelectRows({0});
  // The view is 200 pixels wide, so this point lies outside it. Only its height may choose the
  // row.
  PressAndMove(0, RowCentre(2) + QPoint(500, 0));  // far right of the rows
  EXPECT_EQ(list.TargetRow(), 2);
  QTest::mouseMove(Viewport(), RowCentre(4));
  EXPECT_EQ(list.TargetRow(), 4);
  QTest::mouseMove(Viewport(), RowCentre(5));
  EXPECT_EQ(list.TargetRow(), 5);
  QTest::mouseMove(Viewport(), QPoint(20, Viewport()->height() - 2));  // below the last row
  EXPECT_EQ(list.TargetRow(), 5);                                      // no row there: it stays
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, RowCentre(4));
}

TEST_F(DragListCtrlTest, AClickOnASelectedRowSelectsItAlone) {
  Fill(6);
  SelectRows({1, 2, 3});
  QSignalSpy dropped(&list, &DragListCtrl::RowsDropped);
  // Pressing on a selected row must keep the selection, as a drag of several rows may follow. Only
  // a click without a drag reduces it to the clicked row.
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowCentre(2));
  EXPECT_EQ(Selected(), std::vector<int>{2});
  // Lets a pending announcement arrive, so that the count of 0 means that none was made.
  QCoreApplication::processEvents();
  EXPECT_EQ(dropped.count(), 0);
}

TEST(DragListCtrlInAWindow, EscapeDuringADragCancelsItAndReachesNothingElse) {
  QWidget window;
  int escapes = 0;
  // Stands for a window that closes on Escape. The counter shows whether the key got past the
  // list.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, [&escapes] { ++escapes; });
  QStandardItemModel model;
  for (const char* text : {"A", "B", "C", "D"}) model.appendRow(new QStandardItem(text));
  auto* list = new DragListCtrl(&window);
  list->setModel(&model);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->resize(200, 200);
  window.resize(200, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  list->selectRow(2);
  QSignalSpy dropped(list, &DragListCtrl::RowsDropped);
  auto centre = [list](int row) {
    return QPoint(20, list->rowViewportPosition(row) + list->rowHeight(row) / 2);
  };
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(2));
  for (int step = 1; step <= 6; ++step) {
    QTest::mouseMove(list->viewport(), centre(2) + (centre(0) - centre(2)) * step / 6);
  }
  ASSERT_TRUE(list->IsDragging());

  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(list->IsDragging());
  EXPECT_EQ(list->DragPicture(), nullptr);
  EXPECT_EQ(list->TargetRow(), -1);
  EXPECT_EQ(escapes, 0);

  // The button is still down after the cancel. Its release over another row must not count as a
  // drop.
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(0));
  QCoreApplication::processEvents();
  EXPECT_EQ(dropped.count(), 0);
  EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
  EXPECT_TRUE(list->selectionModel()->isRowSelected(2, QModelIndex()));

  QTest::keyClick(list, Qt::Key_Escape);  // without a drag, Escape is the window's again
  EXPECT_EQ(escapes, 1);
}

TEST_F(DragListCtrlTest, DraggingEveryRowMovesNothing) {
  Fill(4);
  SelectRows({0, 1, 2, 3});
  QSignalSpy dropped(&list, &DragListCtrl::RowsDropped);
  // With every row dragged, no row is left to move them past. Nothing is announced and no dragged
  // rows are kept.
  PressAndMove(0, RowCentre(2));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, RowCentre(2));
  QCoreApplication::processEvents();
  EXPECT_EQ(dropped.count(), 0);
  EXPECT_TRUE(list.DraggedRows().isEmpty());
}

TEST_F(DragListCtrlTest, HoldingTheCursorBelowTheRowsScrollsAndMovesTheTarget) {
  Fill(60);
  SelectRows({2});
  QScrollBar* bar = list.verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  const int lastVisible = list.rowAt(Viewport()->height() - 1);
  // Two pixels inside the lower edge is still over a row, so the target is the last visible row
  // and the list has not scrolled yet.
  PressAndMove(2, QPoint(20, Viewport()->height() - 2));
  EXPECT_EQ(list.TargetRow(), lastVisible);
  // Outside the viewport the list scrolls by itself while the cursor rests: after three lines the
  // target is lastVisible + 3.
  QTest::mouseMove(Viewport(), QPoint(20, Viewport()->height() + 5));
  ASSERT_TRUE(WaitUntil([&] { return bar->value() >= 3; }));
  // One line per tick, and the target one row further down with each line.
  EXPECT_EQ(list.TargetRow(), lastVisible + bar->value());

  // Back over the rows the scrolling has to stop. Three intervals without a change show that no
  // further tick comes.
  QTest::mouseMove(Viewport(), RowCentre(list.rowAt(Viewport()->height() / 2)));
  const int stopped = bar->value();
  QTest::qWait(3 * DragListCtrl::kScrollIntervalMs);
  EXPECT_EQ(bar->value(), stopped);

  QTest::mouseMove(Viewport(), QPoint(20, -5));  // above the rows
  ASSERT_TRUE(WaitUntil([&] { return bar->value() <= stopped - 2; }));
  // Released while still above the rows, so the release itself must end the scrolling.
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(20, -5));
  const int released = bar->value();
  QTest::qWait(3 * DragListCtrl::kScrollIntervalMs);
  EXPECT_EQ(bar->value(), released);
}

}  // namespace
}  // namespace tivane::testing
