// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryCommands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "common/InputBytes.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"
#include "ui/FilterBar.h"

namespace tivane::testing {
namespace {

// Runs whole editing sessions through the main window, as commands on a list saved to disk, and
// checks what undo and redo restore. The file path and the answers to questions are queued in the
// reporter before the command that asks for them, because the command takes them while it runs.
// The tests then read back table cells, selection, menu labels, count panes and, in the first
// test, the bytes of the saved file. The sessions start from the list the fixture writes into its
// own folder, which is also the current directory until the fixture is destroyed.
class HistorySessionTest : public MainWindowTest {
 protected:
  HistorySessionTest() {
    m_oldDirectory = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path()));  // the import log goes here
  }
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // `folder` goes.
  ~HistorySessionTest() override { QDir::setCurrent(m_oldDirectory); }

  // A saved list of 2 satellites, 6 transponders and 40 programs, one TV program twice.
  std::string WriteList() {
    ChannelDatabase db = BuildDatabase(2, 6, 40);
    // The iterator points at the fourth TV program, and its copy goes to the end: 36 TV programs
    // become 37, beside 4 radio programs.
    db.AppendProgram(ProgramListKind::Tv, *std::next(db.TvPrograms().begin(), 3));
    const std::string path = folder.File("list.DBM");
    EXPECT_TRUE(SaveDbmFile(path, db, nullptr).written);
    return path;
  }
  std::string FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return std::string(bytes.begin(), bytes.end());
  }
  // Reads the label as it stands, without opening the menu, so the label has to be current after
  // each command.
  std::string UndoText() { return window->MenuAction(kCmdUndo)->text().toStdString(); }

  TempFolder folder;

 private:
  QString m_oldDirectory;
};

TEST_F(HistorySessionTest, EverythingUndoneGivesBackTheOpenedFileByteForByte) {
  const std::string path = WriteList();
  reporter.QueueFiles({path});
  window->RunCommand(kCmdOpenDbm);
  ASSERT_EQ(window->Database().TvCount(), 37);
  // The file as this editor writes the opened data.
  window->RunCommand(kCmdSave);
  // Taken after a save and before the first edit, so both sides of the final comparison come from
  // the save command and differ only if undo left something changed.
  const std::string opened = FileBytes(path);
  EXPECT_FALSE(window->History().CanUndo());
  SelectTreeItem("All Prog");

  // Filter, then move two of the matching rows down by keyboard.
  window->RunCommand(kCmdFilter);
  QTest::keyClicks(window->Filter()->Edit(), "program 1");
  EXPECT_EQ(ListRows(), 10);  // 1 and 10-18; 19 is a radio program
  // The number is the row's place in the whole list, not in the filtered one: Program 1 is the
  // second program.
  EXPECT_EQ(Column(0).front(), "2");
  EXPECT_EQ(window->findChild<QLabel*>("filterCount")->text(), "10 of 37");
  SelectRows({0, 1});
  window->RunCommand(kCmdMoveDown);
  EXPECT_EQ(UndoText(), "&Undo Move 2 programs");
  // The selection follows the moved rows, counted in the filtered list: rows 0 and 1 become 1 and
  // 2.
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
  QTest::keyClick(window->Filter()->Edit(), Qt::Key_Escape);
  EXPECT_EQ(ListRows(), 37);
  EXPECT_EQ(SelectedRows().size(), 2u);
  SelectRows({});

  // Sort, bulk-lock, find and delete the duplicate.
  window->RunCommand(kCmdSortByName);
  EXPECT_EQ(Cell(0, 4), "Program 0");
  EXPECT_EQ(UndoText(), "&Undo Sort programs by name");
  // Program 3 and its copy sort behind these rows, so the lock leaves the pair alike.
  SelectRows({0, 1, 2});
  window->RunCommand(kCmdLock);
  EXPECT_EQ(Cell(1, 14), "Yes");
  EXPECT_EQ(UndoText(), "&Undo Lock 3 programs");
  window->RunCommand(kCmdFindDuplicates);
  // Only one of the two equal programs is selected, so the delete keeps the other: 37 becomes 36.
  ASSERT_EQ(SelectedRows().size(), 1u);
  EXPECT_EQ(reporter.StatusTexts().back(), "1 duplicates selected");
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  EXPECT_EQ(window->Database().TvCount(), 36);
  EXPECT_EQ(UndoText(), "&Undo Delete program");
  EXPECT_TRUE(window->Database().Modified());

  int undone = 0;
  while (window->History().CanUndo()) {
    window->RunCommand(kCmdUndo);
    ++undone;
  }
  // Move, sort, lock and delete make four steps; filtering, selecting and finding duplicates add
  // none.
  EXPECT_EQ(undone, 4);
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_EQ(UndoText(), "&Undo");
  // Redo offers the step undone last, which is the first one made.
  EXPECT_EQ(window->MenuAction(kCmdRedo)->text().toStdString(), "&Redo Move 2 programs");

  window->RunCommand(kCmdSave);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
  EXPECT_TRUE(FileBytes(path) == opened);
}

TEST_F(HistorySessionTest, UndoGivesBackTheSelectionAndRedoTheChange) {
  const std::string path = WriteList();
  reporter.QueueFiles({path});
  window->RunCommand(kCmdOpenDbm);
  SelectTreeItem("All Prog");
  SelectRows({4, 6});
  const std::string fourth = Cell(4, 4);
  window->RunCommand(kCmdMoveToTop);
  EXPECT_EQ(Cell(0, 4), fourth);
  // Leaves the program list first, so the undo has to bring back the tree item as well as the
  // rows.
  SelectTreeItem("Satellite");
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(SelectedTreeText(), "All Prog");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{4, 6}));
  EXPECT_EQ(Cell(4, 4), fourth);
  window->RunCommand(kCmdRedo);
  EXPECT_EQ(Cell(0, 4), fourth);
  // Redo selects the moved rows where they land: 4 and 6 are now 0 and 1.
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1}));
}

TEST_F(HistorySessionTest, CountsFollowUndoAndRedo) {
  const std::string path = WriteList();
  reporter.QueueFiles({path});
  window->RunCommand(kCmdOpenDbm);
  const auto counts = [this] {
    std::string texts;
    for (int i = 0; i < 4; ++i) texts += window->CountPane(i)->text().toStdString() + " ";
    return texts;
  };
  const std::string opened = counts();
  ASSERT_EQ(opened, "Sat:2 Tp:6 TV:37 Radio:4 ");

  // Programs alone (the tree stays) and a transponder with its programs (the tree changes).
  SelectTreeItem("All Prog");
  SelectRows({1, 2, 3});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  const std::string afterPrograms = counts();
  ASSERT_EQ(afterPrograms, "Sat:2 Tp:6 TV:34 Radio:4 ");
  // Goes to the first child of the "Satellite" item, whose list holds transponders, so row 0 below
  // is a transponder.
  window->Tree()->setCurrentIndex(window->Tree()->model()->index(0, 0, FindTreeItem("Satellite")));
  SelectRows({0});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  const std::string afterTransponder = counts();
  ASSERT_NE(afterTransponder, afterPrograms);

  // Undo walks back from the newest step: the transponder returns first, then the three programs.
  for (const std::string& expected : {afterPrograms, opened}) {
    window->RunCommand(kCmdUndo);
    EXPECT_EQ(counts(), expected);
  }
  for (const std::string& expected : {afterPrograms, afterTransponder}) {
    window->RunCommand(kCmdRedo);
    EXPECT_EQ(counts(), expected);
  }
}

TEST_F(HistorySessionTest, OpeningWithReplaceForgetsTheStepsAddingKeepsThem) {
  const std::string path = WriteList();
  reporter.QueueFiles({path});
  window->RunCommand(kCmdOpenDbm);
  SelectTreeItem("All Prog");
  SelectRows({0});
  window->RunCommand(kCmdLock);
  ASSERT_TRUE(window->History().CanUndo());

  reporter.QueueFiles({path});
  // The file dialog and the add-or-replace question draw on separate queues, so both are filled
  // before the command.
  reporter.QueueAnswer(Answer::Yes);  // add to the current data
  window->RunCommand(kCmdOpenDbm);
  EXPECT_EQ(UndoText(), "&Undo Add DBM file");

  reporter.QueueFiles({path});
  reporter.QueueAnswer(Answer::No);  // replace it
  window->RunCommand(kCmdOpenDbm);
  EXPECT_FALSE(window->History().CanUndo());
}

}  // namespace
}  // namespace tivane::testing
