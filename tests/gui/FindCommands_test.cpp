// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FindCommands.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "support/DatabaseBuilder.h"
#include "ui/FilterBar.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

class FindCommandsTest : public MainWindowTest {
 protected:
  FindCommandsTest() {
    ChannelDatabase& db = window->Database();
    db.AppendSatellite(MakeSatellite(0, "S"));
    db.AppendTransponder(MakeTransponder(0, 0, 11494000, 22000));
    const char* names[] = {"News", "Sport", "news 24", "Kids", "NEWS HD"};
    for (int p = 0; p < 5; ++p) {
      db.AppendProgram(ProgramListKind::Tv,
                       MakeProgram(0, 0, names[p], static_cast<uint16_t>(0x100 + p)));
    }
    window->History().StartAfresh();
    window->RebuildTree();
    SelectTreeItem("All Prog");
  }
  void Type(const char* text) {
    window->RunCommand(kCmdFilter);
    window->Filter()->Edit()->setText(QString::fromLatin1(text));
  }
};

TEST_F(FindCommandsTest, FilterKeepsNumbersAndCountsAndEscapeKeepsTheSelection) {
  Type("news");
  EXPECT_EQ(Column(4), (Texts{"News", "news 24", "NEWS HD"}));
  EXPECT_EQ(Column(0), (Texts{"1", "3", "5"}));
  EXPECT_EQ(window->findChild<QLabel*>("filterCount")->text().toStdString(), "3 of 5");
  Type("0x102");  // the service id in hexadecimal
  EXPECT_EQ(Column(4), (Texts{"news 24"}));
  Type("11494");  // every program's transponder
  EXPECT_EQ(ListRows(), 5);

  Type("news");
  SelectRows({1});
  QTest::keyClick(window->Filter()->Edit(), Qt::Key_Escape);
  EXPECT_EQ(ListRows(), 5);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
}

// The count beside the filter is that of the table the list shows, also right after the tree
// switched the list to another table (or an undo rebuilt it).
TEST_F(FindCommandsTest, TheCountFollowsTheTableTheListShows) {
  Type("news");
  SelectTreeItem("Satellite");
  EXPECT_EQ(window->findChild<QLabel*>("filterCount")->text().toStdString(), "0 of 1");
  SelectTreeItem("All Prog");
  EXPECT_EQ(window->findChild<QLabel*>("filterCount")->text().toStdString(), "3 of 5");
}

// Escape with the filter shown closes the filter wherever the focus is; only then does it run
// the window's close path.
TEST_F(FindCommandsTest, EscapeInTheListClosesTheFilterFirst) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Type("news");
  window->ListView()->setFocus();
  SelectRows({1});
  QTest::keyClick(window->ListView(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_FALSE(window->Filter()->isVisible());
  EXPECT_EQ(ListRows(), 5);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
}

TEST_F(FindCommandsTest, BulkChangesAndDeletesOnFilteredRowsReachTheirRecordsOnly) {
  Type("news");
  SelectRows({0, 2});
  window->RunCommand(kCmdSkip);
  reporter.QueueAnswer(Answer::Yes);
  SelectRows({1});
  window->RunCommand(kCmdDel);
  EXPECT_EQ(Column(4), (Texts{"News", "NEWS HD"}));
  window->Filter()->Close();
  EXPECT_EQ(Column(4), (Texts{"News", "Sport", "Kids", "NEWS HD"}));
  EXPECT_EQ(Column(15), (Texts{"YES", "NO", "NO", "YES"}));
}

TEST_F(FindCommandsTest, F3AndShiftF3SelectTheNextAndPreviousMatchAroundTheList) {
  Type("news");
  window->Filter()->Close();  // the whole list again; F3 still looks for "news"
  ASSERT_EQ(ListRows(), 5);
  const auto next = [&](bool forward) {
    window->RunCommand(forward ? kCmdFindNext : kCmdFindPrevious);
    return SelectedRows();
  };
  EXPECT_EQ(next(true), std::vector<int>{0});
  EXPECT_EQ(next(true), std::vector<int>{2});
  EXPECT_EQ(next(true), std::vector<int>{4});
  EXPECT_EQ(next(true), std::vector<int>{0});
  EXPECT_EQ(next(false), std::vector<int>{4});
}

}  // namespace
}  // namespace tivane::testing
