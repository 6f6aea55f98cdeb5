// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drop handler: dragged records gather around the target, the views follow and the
// moved rows are selected again.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTest>

#include "GuiWait.h"
#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/EditCommands.h"
#include "app/HistoryCommands.h"
#include "support/DatabaseBuilder.h"
#include "ui/DragListCtrl.h"

namespace tivane::testing {
namespace {

using Strings = std::vector<std::string>;
// Checks the drop handler in two ways: most tests call RowsDropped() directly with rows and a
// target, the last two drag with the real mouse. SetUp() fills the database and rebuilds the tree,
// a test picks a tree item to choose the kind of list, and Drop() selects the rows and hands them
// over. The outcome is read from the list's columns, the selection, the tree and the database,
// which must agree. The two numbers are the columns that hold the name in the satellite list and
// in the program list.
constexpr int kSatelliteName = 1, kProgramName = 4;

// Satellites A ... F, each with one transponder and one TV program of the same name.
void FillLetters(ChannelDatabase& db) {
  // The identity equals the position of the letter, A = 0 to F = 5, so that a test can tell from a
  // letter which SatID its record must carry after a move.
  for (uint8_t i = 0; i < 6; ++i) {
    const std::string name(1, static_cast<char>('A' + i));
    db.AppendSatellite(MakeSatellite(i, name));
    db.AppendTransponder(MakeTransponder(i, i, 11000000 + i * 1000));
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(i, i, name));
  }
}

class DropTest : public MainWindowTest {
 protected:
  void SetUp() override {
    FillLetters(window->Database());
    // The records went straight into the database, so the tree has to be rebuilt before items can
    // be selected in it.
    window->RebuildTree();
  }
  // Drops `rows` on `target` as the list announces it, with those rows selected.
  void Drop(const std::vector<int>& rows, int target) {
    // The handler ignores a drop while no row is selected, so the selection has to come first.
    SelectRows(rows);
    window->Edits().RowsDropped(QList<int>(rows.begin(), rows.end()), target);
  }
  // Puts the cells of a column into one string. With names of one letter, the order of the list
  // can be compared at a glance.
  std::string Joined(int column) const {
    std::string text;
    for (const std::string& cell : Column(column)) text += cell;
    return text;
  }
};

struct DropCase {
  std::vector<int> dragged;
  int target;
  std::string order;
  std::vector<int> selected;
};

// Dragged rows keep their order and land just before the target: D and E dropped on B give A, D E,
// B C F. If the target is itself dragged, the others gather around it: A, C and F dropped on C
// leave B in front and give B, A C F, D E. Neighbouring rows dropped on one of themselves
// therefore stay where they are.
const DropCase kCases[] = {
    {{3, 4}, 1, "ADEBCF", {1, 2}},
    {{1, 2}, 4, "ADBCEF", {2, 3}},
    {{1, 2, 3}, 2, "ABCDEF", {1, 2, 3}},
    {{0, 2, 5}, 2, "BACFDE", {1, 2, 3}},
    {{1}, 5, "ACDEBF", {4}},                                // onto the last row: just before it
    {{1, 2}, DragListCtrl::kPastTheEnd, "ADEFBC", {4, 5}},  // past the last row: to the end
};

TEST_F(DropTest, ProgramsGatherAroundTheTargetAndStaySelected) {
  for (const DropCase& c : kCases) {
    // Each case starts from A to F again, as the target rows refer to that order.
    window->Database().Clear();
    FillLetters(window->Database());
    window->RebuildTree();
    SelectTreeItem("All Prog");
    Drop(c.dragged, c.target);
    EXPECT_EQ(Joined(kProgramName), c.order) << c.order;
    EXPECT_EQ(SelectedRows(), c.selected) << c.order;
    // The database is read as well as the list, since the view alone could show an order that
    // would not be saved.
    std::string inList;
    for (const ProgramRecord& p : window->Database().TvPrograms()) inList += p.ProgName();
    EXPECT_EQ(inList, c.order);
    EXPECT_EQ(SelectedTreeText(), "All Prog");
  }
  EXPECT_TRUE(window->Database().Modified());  // a drop is an edit
}

TEST_F(DropTest, TheMoveIsOneUndoStepWhoeverReportsTheDrop) {
  // Starts the history after the records of SetUp(), so that the drop is the first step that can
  // be undone.
  window->History().StartAfresh();
  SelectTreeItem("All Prog");
  Drop({3, 4}, 1);
  ASSERT_EQ(Joined(kProgramName), "ADEBCF");
  ASSERT_TRUE(window->History().CanUndo());
  // A single undo must bring back both rows, not one of them.
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(Joined(kProgramName), "ABCDEF");
}

TEST_F(DropTest, SatellitesAreRenumberedInTheTreeAndSatelliteStaysSelected) {
  for (const DropCase& c : kCases) {
    window->Database().Clear();
    FillLetters(window->Database());
    window->RebuildTree();
    SelectTreeItem("Satellite");
    Drop(c.dragged, c.target);
    EXPECT_EQ(Joined(kSatelliteName), c.order) << c.order;
    EXPECT_EQ(SelectedRows(), c.selected) << c.order;
    EXPECT_EQ(SelectedTreeText(), "Satellite");
    // The tree numbers satellites by position: after the first case the second item reads "2.D".
    // The SatID stays with the record, so when B comes to the front in the fourth case, the first
    // SatID is 1.
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(FindTreeItem(std::to_string(i + 1) + "." + c.order.substr(i, 1)).isValid())
          << c.order;
    }
    // Identities stay with their records.
    EXPECT_EQ(window->Database().Satellites().front().SatID(), c.order[0] - 'A');
  }
  EXPECT_TRUE(window->Database().Modified());  // a drop is an edit
}

TEST_F(DropTest, TranspondersMoveWithinTheirSatellitesGroup) {
  ChannelDatabase& db = window->Database();
  db.Clear();
  for (uint8_t s = 0; s < 3; ++s) db.AppendSatellite(MakeSatellite(s, "S" + std::to_string(s)));
  // Pairs of SatID and TpID. The three transponders of satellite 1 have neighbours on both sides,
  // which must keep their places.
  const uint16_t tps[][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4}};
  for (const auto& [sat, tp] : tps) {
    db.AppendTransponder(MakeTransponder(static_cast<uint8_t>(sat), tp, 11000000 + tp * 1000));
  }
  window->RebuildTree();
  SelectTreeItem("2.S1");
  // The rows count within the list of the satellite, not within the database: row 2 is TpID 3 and
  // row 0 is TpID 1. In the database the record moves from position 3 to position 1.
  Drop({2}, 0);
  std::vector<int> order;
  for (const TransponderRecord& t : db.Transponders()) order.push_back(t.TpID());
  EXPECT_EQ(order, (std::vector<int>{0, 3, 1, 2, 4}));
  EXPECT_EQ(SelectedTreeText(), "2.S1");
  EXPECT_EQ(Column(1), (Strings{"11003", "11001", "11002"}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
  EXPECT_TRUE(FindTreeItem("1_11003").isValid());
  EXPECT_TRUE(db.Modified());
}

TEST_F(DropTest, DropsWithoutASelectedRowOrForAChangedListAreIgnored) {
  SelectTreeItem("All Prog");
  window->ListView()->selectionModel()->clearSelection();
  window->Edits().RowsDropped({3}, 1);
  EXPECT_EQ(Joined(kProgramName), "ABCDEF");
  SelectRows({3});
  // The list has six rows, so row 9 does not exist. One row out of range among the dragged ones,
  // or as the target, makes the handler ignore the whole drop.
  window->Edits().RowsDropped({3, 9}, 1);
  window->Edits().RowsDropped({3}, 9);
  EXPECT_EQ(Joined(kProgramName), "ABCDEF");
}

TEST_F(DropTest, DraggingRowsWithTheMouseReordersTheList) {
  SelectTreeItem("All Prog");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTableView* list = window->ListView();
  SelectRows({3, 4});
  auto centre = [list](int row) {
    return QPoint(20, list->rowViewportPosition(row) + list->rowHeight(row) / 2);
  };
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(3));
  for (int step = 1; step <= 6; ++step) {
    QTest::mouseMove(list->viewport(), centre(3) + (centre(1) - centre(3)) * step / 6);
  }
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(1));
  // The list announces the drop after the release, so the new order appears only once the event
  // loop has run.
  ASSERT_TRUE(WaitUntil([&] { return Joined(kProgramName) == "ADEBCF"; }));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(window->Database().Modified());  // the new order is offered for saving
}

TEST_F(DropTest, EscapeDuringADragKeepsTheRowsAndTheWindow) {
  SelectTreeItem("All Prog");
  // A modified database makes closing ask a question, so the empty message list below shows that
  // Escape did not reach the window.
  window->Database().SetModified(true);  // a close would ask first
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTableView* list = window->ListView();
  SelectRows({3});
  auto centre = [list](int row) {
    return QPoint(20, list->rowViewportPosition(row) + list->rowHeight(row) / 2);
  };
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(3));
  for (int step = 1; step <= 6; ++step) {
    QTest::mouseMove(list->viewport(), centre(3) + (centre(1) - centre(3)) * step / 6);
  }
  // The key comes while the button is still down. The release after it must not move the rows.
  QTest::keyClick(list, Qt::Key_Escape);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(1));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(reporter.Messages().empty());  // not even the save question
  EXPECT_EQ(Joined(kProgramName), "ABCDEF");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace tivane::testing
