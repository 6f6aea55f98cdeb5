// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Add, Edit, Del and Delete programs, driven through the window with the dialogs
// answered as the person would.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include "DialogAnswer.h"
#include "DialogControls.h"
#include "MainWindowFixture.h"
#include "app/EditCommands.h"
#include "dialogs/ProgramDialog.h"
#include "dialogs/SatelliteDialog.h"
#include "dialogs/TransponderDialog.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"
#include "ui/FlatToolBar.h"

namespace tivane::testing {
namespace {

// Runs the editing commands against a real window whose questions are answered by the scripted
// reporter and whose dialogs are answered by DialogAnswer. A test loads a small database, picks a
// tree item, which decides the kind of record listed, selects rows, prepares the answer and then
// runs the command. The answer has to be ready first, because the command asks while it runs.
// Afterwards the database, the list, the tree and the selection are compared. The numbers are the
// list columns for a satellite's name, a transponder's frequency and a program's name.
constexpr int kSatelliteName = 1, kTransponderFreq = 1, kProgramName = 4;

// Three satellites 0, 1, 2; satellite 1 has transponders 10-12 with 7 TV and 3 radio programs,
// the others one transponder with one TV program each.
ChannelDatabase ThreeSatellites() {
  ChannelDatabase db;
  for (uint8_t s = 0; s < 3; ++s) db.AppendSatellite(MakeSatellite(s, "S" + std::to_string(s)));
  db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  // The frequencies 11010000 to 11012000 become the tree labels 11010 to 11012, so a label names
  // its TpID.
  for (uint16_t t = 10; t < 13; ++t)
    db.AppendTransponder(MakeTransponder(1, t, 11000000 + t * 1000));
  db.AppendTransponder(MakeTransponder(2, 20, 12000000));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "P0"));
  // p % 3 spreads the programs over the transponders: 10 gets TV0, TV3 and TV6, 11 gets TV1 and
  // TV4, 12 gets TV2 and TV5.
  for (int p = 0; p < 7; ++p) {
    db.AppendProgram(ProgramListKind::Tv,
                     MakeProgram(static_cast<uint16_t>(10 + p % 3), 1, "TV" + std::to_string(p)));
  }
  // One radio program for each transponder of satellite 1, so that deletions can be checked in
  // both lists.
  for (int p = 0; p < 3; ++p) {
    db.AppendProgram(ProgramListKind::Radio,
                     MakeProgram(static_cast<uint16_t>(10 + p), 1, "R" + std::to_string(p)));
  }
  // Added last, so the TV programs of satellite 1 lie between P0 and P2 and a deletion that takes
  // too much would show at either end.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(20, 2, "P2"));
  return db;
}

// One satellite, one transponder and `programs` TV programs "P0" ...
ChannelDatabase ProgramList(int programs) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "S"));
  db.AppendTransponder(MakeTransponder(0, 0));
  // The number in the name is the row at the start, so a name tells where a row came from after a
  // deletion.
  for (int p = 0; p < programs; ++p) {
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "P" + std::to_string(p)));
  }
  return db;
}

class EditCommandsTest : public MainWindowTest {
 protected:
  // Replaces the window's records the way a load does (the lists' memory of them is dropped).
  void Load(const ChannelDatabase& db) {
    ChannelDatabase& target = window->Database();
    target.Clear();
    for (const SatelliteRecord& s : db.Satellites()) target.AppendSatellite(s);
    for (const TransponderRecord& t : db.Transponders()) target.AppendTransponder(t);
    for (const ProgramRecord& p : db.TvPrograms()) target.AppendProgram(ProgramListKind::Tv, p);
    for (const ProgramRecord& p : db.RadioPrograms()) {
      target.AppendProgram(ProgramListKind::Radio, p);
    }
    // The flag for programs without their transponders belongs to the database and not to a
    // record, so it is copied separately.
    target.SetUnlinkedImage(db.UnlinkedImage());
    // Cleared after the appending, so that Modified() tells what the command under test did and
    // not what loading did.
    target.SetModified(false);
    window->RebuildTree();
  }
  // Reads the database and not the view, so either list can be checked whichever tab is current.
  std::vector<std::string> Names(ProgramListKind kind) const {
    std::vector<std::string> names;
    for (const ProgramRecord& p : window->Database().Programs(kind)) names.push_back(p.ProgName());
    return names;
  }
  // Counts the records of the four lists together, so that a loss in any of them shows up.
  int RecordCount() const {
    const ChannelDatabase& db = window->Database();
    return db.SatelliteCount() + db.TransponderCount() + db.TvCount() + db.RadioCount();
  }
  ChannelDatabase& Db() { return window->Database(); }
  // Key presses and clicks need a visible, active window. A failed assertion in here ends this
  // helper but not the calling test.
  void ShowActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
};

using Strings = std::vector<std::string>;

// A double click as the platform delivers it: press, release, press with the double click, release.
void DoubleClick(QWidget* widget, QPoint pos) {
  // The first click is complete before the second press. The double click event is then built by
  // hand and delivered at once by sendEvent(), ahead of the final release.
  QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
  QTest::mousePress(widget, Qt::LeftButton, {}, pos);
  QMouseEvent twice(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &twice);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

TEST_F(EditCommandsTest, DeletingASatelliteRemovesItsTranspondersAndProgramsAndLeavesAGap) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  SelectRows({1});
  // The command asks its question while it runs, so the answer is queued before it.
  reporter.QueueAnswer(Answer::Yes);
  const int before = RecordCount();
  window->RunCommand(kCmdDel);

  ASSERT_EQ(reporter.Messages().size(), 1u);
  EXPECT_EQ(reporter.Messages()[0].text,
            "Transponders and programs under this satellite will be also deleted,are you sure?");
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::YesNo);
  // Fourteen records go: the satellite itself, its 3 transponders, 7 TV programs and 3 radio
  // programs.
  EXPECT_EQ(before - RecordCount(), 14);
  EXPECT_EQ(Names(ProgramListKind::Tv), (Strings{"P0", "P2"}));
  EXPECT_TRUE(Names(ProgramListKind::Radio).empty());
  // The tree keeps its old numbers after a deletion, so S2 is still "3.S2" although it is now the
  // second satellite.
  EXPECT_EQ(TreeTexts(), (Strings{"All Prog", "Satellite", "  1.S0", "    All Channels",
                                  "    1_11000", "  3.S2", "    All Channels", "    1_12000"}));
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  EXPECT_EQ(Column(kSatelliteName), (Strings{"S0", "S2"}));
  // The row number stays and S2 has moved up into it, so the next record is the selected one.
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  EXPECT_TRUE(Db().Modified());
  EXPECT_EQ(window->CountPane(0)->text().toStdString(), "Sat:2");
}

TEST_F(EditCommandsTest, DeleteProgramsKeepsTheSatelliteItsTranspondersAndTheSelection) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  SelectRows({1});
  // Taken before the command, as deleting programs must leave the tree exactly as it was.
  const Strings tree = TreeTexts();
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDeletePrograms);
  EXPECT_EQ(reporter.MessageTexts(),
            Strings{"Programs under this satellite will be deleted,are you sure?"});
  EXPECT_EQ(Db().SatelliteCount(), 3);
  // The three transponders of satellite 1 stay too: 1 + 3 + 1.
  EXPECT_EQ(Db().TransponderCount(), 5);
  EXPECT_EQ(Names(ProgramListKind::Tv), (Strings{"P0", "P2"}));
  EXPECT_TRUE(Names(ProgramListKind::Radio).empty());
  EXPECT_EQ(TreeTexts(), tree);
  EXPECT_EQ(ListRows(), 3);
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  EXPECT_TRUE(Db().Modified());
}

TEST_F(EditCommandsTest, RowsAreRemovedAndTheNextRowSelected) {
  const struct {
    int programs;
    std::vector<int> deleted;
    int remaining;
    int selected;
    std::string selectedName;
  } cases[] = {{10, {2, 3, 7}, 7, 2, "P4"}, {5, {3, 4}, 3, 2, "P2"}, {1, {0}, 0, -1, ""}};
  // The selection goes to the row that follows the first deleted one, or to the new last row.
  // Without rows 2, 3 and 7 of ten, P4 moves up to row 2. Without rows 3 and 4 of five, nothing
  // follows and row 2, P2, is taken. If the only row goes, nothing is selected, written here as
  // -1.
  for (const auto& c : cases) {
    Load(ProgramList(c.programs));
    SelectTreeItem("All Prog");
    window->ListView()->selectionModel()->clearSelection();
    for (int row : c.deleted) {
      window->ListView()->selectionModel()->select(
          ListModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdDel);
    EXPECT_EQ(ListRows(), c.remaining);
    EXPECT_EQ(Db().TvCount(), c.remaining);
    if (c.selected < 0) {
      EXPECT_TRUE(SelectedRows().empty());
    } else {
      EXPECT_EQ(SelectedRows(), std::vector<int>{c.selected});
      EXPECT_EQ(Cell(c.selected, kProgramName), c.selectedName);
    }
  }
  EXPECT_EQ(reporter.MessageTexts().back(), "Programs select will be deleted,are you sure?");
}

TEST_F(EditCommandsTest, AnsweringNoDeletesNothing) {
  Load(ThreeSatellites());
  // The three items list programs, satellites and transponders, so the refusal is tested for each
  // kind of record.
  for (const char* item : {"All Prog", "Satellite", "2.S1"}) {
    SelectTreeItem(item);
    SelectRows({0, 1});
    const int before = RecordCount();
    const Strings tree = TreeTexts();
    reporter.QueueAnswer(Answer::No);
    window->RunCommand(kCmdDel);
    EXPECT_EQ(RecordCount(), before) << item;
    EXPECT_EQ(TreeTexts(), tree) << item;
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1})) << item;
  }
  // Checked once after the loop: a change in any of the three rounds would have set the flag,
  // except that each Load() clears it, so this speaks for the last round. The record counts cover
  // the others.
  EXPECT_FALSE(Db().Modified());
}

TEST_F(EditCommandsTest, DeleteProgramsUnderATransponderOrInAProgramListKeepsTheTransponders) {
  const struct {
    const char* treeItem;
    std::vector<int> rows;
    const char* question;
    Strings tv;
    Strings radio;
    int rowsLeft;
  } cases[] = {
      // Transponder 11 of S1 carries TV1, TV4 and R1: they go from both lists, the row stays.
      {"2.S1",
       {1},
       "Programs under this transponder will be deleted,are you sure?",
       {"P0", "TV0", "TV2", "TV3", "TV5", "TV6", "P2"},
       {"R0", "R2"},
       3},
      // The programs of transponder 10 on the TV tab: TV0, TV3, TV6; the selected rows go.
      {"1_11010",
       {0, 2},
       "Programs select will be deleted,are you sure?",
       {"P0", "TV1", "TV2", "TV3", "TV4", "TV5", "P2"},
       {"R0", "R1", "R2"},
       1},
  };
  for (const auto& c : cases) {
    Load(ThreeSatellites());
    // The tree item decides what the command means: under a satellite the rows are transponders
    // and their programs go, under a transponder the rows are the programs themselves.
    SelectTreeItem(c.treeItem);
    SelectRows(c.rows);
    const Strings tree = TreeTexts();
    // Drops the question of the round before, so that exactly one message can be expected.
    reporter.Clear();
    reporter.QueueAnswer(Answer::Yes);
    window->RunCommand(kCmdDeletePrograms);
    EXPECT_EQ(reporter.MessageTexts(), Strings{c.question}) << c.treeItem;
    EXPECT_EQ(Db().SatelliteCount(), 3) << c.treeItem;
    EXPECT_EQ(Db().TransponderCount(), 5) << c.treeItem;
    EXPECT_EQ(Names(ProgramListKind::Tv), c.tv) << c.treeItem;
    EXPECT_EQ(Names(ProgramListKind::Radio), c.radio) << c.treeItem;
    EXPECT_EQ(TreeTexts(), tree) << c.treeItem;
    EXPECT_EQ(SelectedTreeText(), c.treeItem);
    // The list of transponders keeps its 3 rows. Of the 3 programs of transponder 10, rows 0 and 2
    // go and TV3 remains.
    EXPECT_EQ(ListRows(), c.rowsLeft) << c.treeItem;
    EXPECT_TRUE(Db().Modified()) << c.treeItem;
  }
}

TEST_F(EditCommandsTest, RadioTabDeletesRadioProgramsAndTransponderDeletesReachBothLists) {
  Load(ThreeSatellites());
  // Tab 1 is the radio list. It decides which programs "All Prog" shows and which ones Del
  // removes.
  window->Tabs()->setCurrentIndex(1);
  SelectTreeItem("All Prog");
  ASSERT_EQ(Column(kProgramName), (Strings{"R0", "R1", "R2"}));
  SelectRows({0});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  EXPECT_EQ(Names(ProgramListKind::Radio), (Strings{"R1", "R2"}));
  // The TV list keeps its 9 programs: P0, the seven of satellite 1 and P2.
  EXPECT_EQ(Db().TvCount(), 9);

  SelectTreeItem("2.S1");  // transponders 10, 11, 12
  SelectRows({1});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);
  EXPECT_EQ(reporter.MessageTexts().back(),
            "Programs under this transponder will be also deleted,are you sure?");
  EXPECT_EQ(Names(ProgramListKind::Radio), (Strings{"R2"}));  // R1 was on transponder 11
  // TV1 and TV4 were on transponder 11 and go as well, although the radio tab is the current one.
  EXPECT_EQ(Names(ProgramListKind::Tv), (Strings{"P0", "TV0", "TV2", "TV3", "TV5", "TV6", "P2"}));
  EXPECT_EQ(Column(kTransponderFreq).size(), 2u);
  EXPECT_FALSE(FindTreeItem("2_11011").isValid());
  EXPECT_TRUE(FindTreeItem("3_11012").isValid());  // the tree is not rebuilt
}

TEST_F(EditCommandsTest, AddAfterADeleteReusesTheIdentityAndAppends) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  SelectRows({1});
  reporter.QueueAnswer(Answer::Yes);
  window->RunCommand(kCmdDel);

  DialogAnswer<SatelliteDialog> answer(*window, [](SatelliteDialog& dialog) {
    // The deletion left SatID 1 free between 0 and 2, and the dialog offers that one instead of 3.
    EXPECT_EQ(TextOf(&dialog, "satId"), "1");
    EXPECT_EQ(TextOf(&dialog, "name"), "UNDEFINED");
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "transponderCount")->text().toStdString(), "0");
    SetText(&dialog, "name", "NEW");
    PressOk(dialog);
  });
  window->RunCommand(kCmdAdd);
  ASSERT_TRUE(answer.Opened());
  // Only the identity is reused. The record itself goes to the end of the list and not into the
  // old gap.
  EXPECT_EQ(Db().Satellites().back().SatID(), 1);
  EXPECT_EQ(Db().Satellites().back().Name(), "NEW");
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  EXPECT_EQ(Column(kSatelliteName), (Strings{"S0", "S2", "NEW"}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{2});
  EXPECT_TRUE(FindTreeItem("3.NEW").isValid());
  EXPECT_TRUE(FindTreeItem("2.S2").isValid());  // renumbered by the rebuild
  EXPECT_EQ(window->CountPane(0)->text().toStdString(), "Sat:3");
}

TEST_F(EditCommandsTest, EditChangesOnlyTheFirstSelectedRowAndKeepsItSelected) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  // Three rows are selected, but one dialog is answered. It must show S0, the first of them, and
  // the other two keep their names.
  SelectRows({0, 1, 2});
  DialogAnswer<SatelliteDialog> answer(*window, [](SatelliteDialog& dialog) {
    EXPECT_EQ(TextOf(&dialog, "name"), "S0");
    // S0 has one transponder and one TV program, and the dialog counts them for the person.
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "transponderCount")->text().toStdString(), "1");
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "tvCount")->text().toStdString(), "1");
    SetText(&dialog, "name", "RENAMED");
    PressOk(dialog);
  });
  window->RunCommand(kCmdEdit);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(Column(kSatelliteName), (Strings{"RENAMED", "S1", "S2"}));
  EXPECT_EQ(Db().Satellites().front().Name(), "RENAMED");
  EXPECT_TRUE(Db().Modified());
  EXPECT_EQ(window->ListView()->currentIndex().row(), 0);
  EXPECT_TRUE(window->ListView()->selectionModel()->isRowSelected(0, {}));
  EXPECT_TRUE(FindTreeItem("1.RENAMED").isValid());  // the tree shows the new name at once
  EXPECT_FALSE(FindTreeItem("1.S0").isValid());
}

TEST_F(EditCommandsTest, EditingATranspondersFrequencyRelabelsItsTreeItemAtItsPosition) {
  Load(ThreeSatellites());
  SelectTreeItem("2.S1");
  SelectRows({1});
  DialogAnswer<TransponderDialog> answer(*window, [](TransponderDialog& dialog) {
    // The frequency divided by 1000 is the label: 12345000 gives "2_12345". The item keeps its
    // second place in the group, so the number in front does not change.
    SetText(&dialog, "frequency", "12345000");
    PressOk(dialog);
  });
  window->RunCommand(kCmdEdit);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(TreeTexts(), (Strings{"All Prog", "Satellite", "  1.S0", "    All Channels",
                                  "    1_11000", "  2.S1", "    All Channels", "    1_11010",
                                  "    2_12345", "    3_11012", "  3.S2", "    All Channels",
                                  "    1_12000"}));
  EXPECT_EQ(SelectedTreeText(), "2.S1");
}

TEST_F(EditCommandsTest, AddKeepsTheExpandedItemsExpanded) {
  Load(ThreeSatellites());
  // S0 is opened and S2 closed on purpose. An add rebuilds the tree, and both states have to be
  // carried over to the new items.
  window->Tree()->setExpanded(FindTreeItem("1.S0"), true);
  window->Tree()->setExpanded(FindTreeItem("3.S2"), false);
  SelectTreeItem("2.S1");
  // The dialog is confirmed with its default values, as only the tree matters here.
  DialogAnswer<TransponderDialog> answer(*window, [](TransponderDialog& dialog) { PressOk(dialog); });
  window->RunCommand(kCmdAdd);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(SelectedTreeText(), "2.S1");
  EXPECT_TRUE(window->Tree()->isExpanded(FindTreeItem("Satellite")));
  EXPECT_TRUE(window->Tree()->isExpanded(FindTreeItem("1.S0")));
  EXPECT_TRUE(window->Tree()->isExpanded(FindTreeItem("2.S1")));
  EXPECT_FALSE(window->Tree()->isExpanded(FindTreeItem("3.S2")));
}

TEST_F(EditCommandsTest, CancelledDialogsChangeNothing) {
  Load(ThreeSatellites());
  for (const char* item : {"Satellite", "2.S1", "1_11010"}) {
    SelectTreeItem(item);
    SelectRows({0});
    const int before = RecordCount();
    // QDialog as the type accepts each of the three edit dialogs, so one loop serves satellites,
    // transponders and programs.
    DialogAnswer<QDialog> edit(*window, [](QDialog& dialog) { dialog.reject(); });
    window->RunCommand(kCmdEdit);
    EXPECT_TRUE(edit.Opened()) << item;
    DialogAnswer<QDialog> add(*window, [](QDialog& dialog) { dialog.reject(); });
    window->RunCommand(kCmdAdd);
    EXPECT_TRUE(add.Opened()) << item;
    EXPECT_EQ(RecordCount(), before);
    EXPECT_EQ(SelectedTreeText(), item);
  }
  // Opening a dialog and leaving it with Cancel must not make the window ask about saving.
  EXPECT_FALSE(Db().Modified());
}

TEST_F(EditCommandsTest, ProgramDialogShowsTheSatelliteNameAndTheTransponderLabel) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "ASTRA"));
  db.AppendTransponder(MakeTransponder(0, 0, 11494000, 22000, 0));
  // The label takes the frequency in whole thousands and cuts off the rest, so 12551500 gives
  // 12551. The last argument decides the letter: 0 shows H and 3 shows V.
  db.AppendTransponder(MakeTransponder(0, 1, 12551500, 22000, 3));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "H"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "V"));
  Load(db);
  SelectTreeItem("All Prog");
  // The double click needs the position of a cell on screen, so the window has to be shown and
  // laid out first.
  ShowActive();
  const struct {
    int row;
    std::string label;
  } cases[] = {{0, "11494 H22000"}, {1, "12551 V22000"}};
  for (const auto& c : cases) {
    std::string satellite, label;
    // Starts as true, so that the false checked below must have come from the dialog.
    bool serviceIdEnabled = true;
    DialogAnswer<ProgramDialog> answer(*window, [&](ProgramDialog& dialog) {
      satellite = TextOf(&dialog, "satelliteName");
      label = TextOf(&dialog, "transponderLabel");
      serviceIdEnabled = EditOf(&dialog, "serviceId")->isEnabled();
      dialog.reject();
    });
    // Aims at the middle of the name cell in the viewport, the widget that receives the mouse. The
    // double click has to open the same dialog as Edit.
    const QRect cell = window->ListView()->visualRect(ListModel()->index(c.row, kProgramName));
    DoubleClick(window->ListView()->viewport(), cell.center());
    ASSERT_TRUE(answer.Opened());
    EXPECT_EQ(satellite, "ASTRA");
    EXPECT_EQ(label, c.label);
    // The service ID is locked when an existing program is edited, whereas the dialog for a new
    // program lets it be typed.
    EXPECT_FALSE(serviceIdEnabled);
  }
}

TEST_F(EditCommandsTest, ProgramWithoutTransponderOpensWithAnEmptyLabel) {
  ChannelDatabase db;
  // The program refers to transponder 7 of satellite 3, and neither is in the database. The dialog
  // has to open all the same.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 3, "LOOSE"));
  db.SetUnlinkedImage(true);
  Load(db);
  ASSERT_EQ(SelectedTreeText(), "All Prog");
  SelectRows({0});
  // The dash is replaced only if the answer has run, so an empty string below is what the dialog
  // really showed.
  std::string satellite = "-", label = "-";
  DialogAnswer<ProgramDialog> answer(*window, [&](ProgramDialog& dialog) {
    satellite = TextOf(&dialog, "satelliteName");
    label = TextOf(&dialog, "transponderLabel");
    dialog.reject();
  });
  window->RunCommand(kCmdEdit);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(satellite, "");
  EXPECT_EQ(label, "");
}

TEST_F(EditCommandsTest, ATransponderAddedToAMiddleGroupEndsThatGroup) {
  Load(ThreeSatellites());
  SelectTreeItem("2.S1");
  DialogAnswer<TransponderDialog> answer(*window, [](TransponderDialog& dialog) {
    EXPECT_EQ(TextOf(&dialog, "satId"), "1");
    // The numbers 0, 10, 11, 12 and 20 are taken across the three satellites, which makes 1 the
    // lowest free one.
    EXPECT_EQ(TextOf(&dialog, "tpId"), "1");  // the lowest free TpID
    SetText(&dialog, "frequency", "10900000");
    PressOk(dialog);
  });
  window->RunCommand(kCmdAdd);
  ASSERT_TRUE(answer.Opened());
  std::vector<int> order;
  for (const TransponderRecord& t : Db().Transponders()) order.push_back(t.TpID());
  // The new transponder follows 12, the last one of its satellite, and comes before 20, which
  // belongs to the next. Transponders of one satellite stay together in the database.
  EXPECT_EQ(order, (std::vector<int>{0, 10, 11, 12, 1, 20}));
  EXPECT_EQ(Db().Transponders().begin()->Spare(), 0xFF);
  EXPECT_EQ(SelectedTreeText(), "2.S1");
  EXPECT_EQ(Column(kTransponderFreq).back(), "10900");
  // The group had rows 0 to 2, so the new record is row 3 of the list and the fourth item under
  // the satellite.
  EXPECT_EQ(SelectedRows(), std::vector<int>{3});
  EXPECT_TRUE(FindTreeItem("4_10900").isValid());
}

TEST_F(EditCommandsTest, AProgramAddedUnderATransponderGoesToTheCurrentListFlaggedAsSuch) {
  Load(ThreeSatellites());
  // The current tab decides which list receives the new program.
  window->Tabs()->setCurrentIndex(1);
  SelectTreeItem("1_11010");
  DialogAnswer<ProgramDialog> answer(*window, [](ProgramDialog& dialog) {
    EXPECT_EQ(TextOf(&dialog, "satelliteName"), "S1");
    EXPECT_EQ(TextOf(&dialog, "transponderLabel"), "11010 H27500");
    // The dialog writes the TpID as four hexadecimal digits, so transponder 10 reads "000a".
    EXPECT_EQ(TextOf(&dialog, "tpId"), "000a");
    EXPECT_TRUE(EditOf(&dialog, "serviceId")->isEnabled());
    SetText(&dialog, "name", "NEW RADIO");
    for (const char* pid : {"vidPid", "audPid", "pcrPid", "pmtPid"}) SetText(&dialog, pid, "33");
    PressOk(dialog);
  });
  window->RunCommand(kCmdAdd);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(Names(ProgramListKind::Radio).back(), "NEW RADIO");
  EXPECT_EQ(Db().RadioPrograms().back().Radio(), 1u);  // stays radio after a save
  EXPECT_EQ(Db().RadioPrograms().back().TpID(), 10);
  EXPECT_EQ(Db().RadioPrograms().back().SatID(), 1);
  EXPECT_EQ(SelectedTreeText(), "1_11010");
  // The list shows the programs of transponder 10 alone. R1 and R2 are on the other two and do not
  // appear.
  EXPECT_EQ(Column(kProgramName), (Strings{"R0", "NEW RADIO"}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
}

TEST_F(EditCommandsTest, AddDoesNothingUnderAllProgAndAllChannels) {
  Load(ThreeSatellites());
  for (const char* item : {"All Prog", "All Channels"}) {
    SelectTreeItem(item);
    DialogAnswer<QDialog> answer(*window, [](QDialog& dialog) { dialog.reject(); });
    window->RunCommand(kCmdAdd);
    // Gives a dialog that opens late the chance to appear before the test concludes that there was
    // none.
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer.Opened()) << item;
  }
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST_F(EditCommandsTest, AddAtTheCapacityLimitsRefuses) {
  ChannelDatabase full;
  for (int s = 0; s < kMaxSatellites; ++s)
    full.AppendSatellite(MakeSatellite(static_cast<uint8_t>(s)));
  for (int t = 0; t < kMaxTransponders; ++t)
    full.AppendTransponder(MakeTransponder(0, static_cast<uint16_t>(t)));
  // TV and radio alternate, so neither list reaches the limit alone. The refusal shows that both
  // lists count together.
  for (int p = 0; p < kMaxPrograms; ++p)
    full.AppendProgram(p % 2 ? ProgramListKind::Radio : ProgramListKind::Tv, MakeProgram(0, 0));
  Load(full);
  const struct {
    const char* item;
    std::string message;
  } cases[] = {{"Satellite", "Too much satellites in currrent data."},
               {"1.SAT", "Too much transponders in currrent data."},
               {"1_11000", "Too much programs in currrent data."}};
  // Satellites, transponders and programs are all full at once, and each tree item must bring the
  // message for its own kind.
  for (const auto& c : cases) {
    SelectTreeItem(c.item);
    DialogAnswer<QDialog> answer(*window, [](QDialog& dialog) { dialog.reject(); });
    window->RunCommand(kCmdAdd);
    // The refusal comes before a dialog opens, so that nobody fills in a record that cannot be
    // stored.
    EXPECT_FALSE(answer.Opened()) << c.item;
    ASSERT_FALSE(reporter.Messages().empty());
    EXPECT_EQ(reporter.Messages().back().text, c.message);
    EXPECT_EQ(reporter.Messages().back().icon, Icon::Warning);
  }
  EXPECT_FALSE(Db().Modified());
}

TEST_F(EditCommandsTest, WithoutASelectedRowDelAndEditAskForOne) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  // Selecting a tree item may leave a row selected in the list, so the selection is cleared
  // explicitly.
  window->ListView()->selectionModel()->clearSelection();
  window->RunCommand(kCmdDel);
  window->RunCommand(kCmdDeletePrograms);
  window->RunCommand(kCmdEdit);
  EXPECT_EQ(reporter.MessageTexts(),
            (Strings{"Sel one item first.", "Sel one item first.", "Sel one item first."}));
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Error);

  // With no records at all the two commands differ: Edit stays silent, so the count remains 3, and
  // Del asks for a row, which makes 4.
  Load(ChannelDatabase());  // "Satellite" with an empty list
  window->RunCommand(kCmdEdit);
  EXPECT_EQ(reporter.Messages().size(), 3u);
  window->RunCommand(kCmdDel);
  EXPECT_EQ(reporter.Messages().size(), 4u);  // Del asks even for an empty list
}

// "All Prog" and "All Channels" name no transponder for a new program: Add is off there, in the
// menu, on the toolbar and in the tree's context menu.
TEST_F(EditCommandsTest, AddIsOffWhereTheTreeNamesNoPlaceForARecord) {
  Load(ThreeSatellites());
  const struct {
    const char* item;
    bool add;
  } cases[] = {{"All Prog", false}, {"Satellite", true}, {"All Channels", false},
               {"1.S0", true}};
  for (const auto& c : cases) {
    const QModelIndex item = FindTreeItem(c.item);
    ASSERT_TRUE(item.isValid()) << c.item;
    // Changing the current item is enough to switch Add on or off, without any command being run.
    window->Tree()->setCurrentIndex(item);
    EXPECT_EQ(window->MenuAction(kCmdAdd)->isEnabled(), c.add) << c.item;
    EXPECT_EQ(window->ToolBar()->Button(kCmdAdd)->isEnabled(), c.add) << c.item;
    // Stands in for a right click on the item: the signal carries the position from which the menu
    // is opened.
    emit window->Tree()->customContextMenuRequested(
        window->Tree()->visualRect(item).center());
    auto* menu = window->Tree()->findChild<QMenu*>("treeContextMenu");
    ASSERT_NE(menu, nullptr);
    // Add is the first entry of the context menu.
    EXPECT_EQ(menu->actions().front()->isEnabled(), c.add) << c.item;
    // The menu is closed and pending events are handled before the next round, which looks for its
    // own menu under the same name.
    menu->close();
    QCoreApplication::processEvents();
  }
}

TEST_F(EditCommandsTest, NothingRunsDuringATransfer) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  SelectRows({0});
  // While records are being transferred, the commands must neither change them nor open a dialog
  // or ask a question.
  window->SetTransferring(true);
  DialogAnswer<QDialog> answer(*window, [](QDialog& dialog) { dialog.reject(); });
  for (int command : {kCmdDel, kCmdDeletePrograms, kCmdEdit, kCmdAdd}) window->RunCommand(command);
  // A drop reaches the handler without passing through RunCommand(), so it needs a check of its
  // own. No message and an unchanged order show that it was ignored.
  window->Edits().RowsDropped({0}, 2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(answer.Opened());
  EXPECT_TRUE(reporter.Messages().empty());
  EXPECT_EQ(Column(kSatelliteName), (Strings{"S0", "S1", "S2"}));
  // Ends the pretended transfer, so that the window is torn down in its normal state.
  window->SetTransferring(false);
}

TEST_F(EditCommandsTest, DeleteKeyRunsDelAndReturnRunsEdit) {
  Load(ThreeSatellites());
  SelectTreeItem("Satellite");
  SelectRows({2});
  ShowActive();
  // The keys belong to the list, so it needs the focus and not just an active window.
  window->ListView()->setFocus();
  reporter.QueueAnswer(Answer::Yes);
  QTest::keyClick(window->ListView(), Qt::Key_Delete);
  EXPECT_EQ(Column(kSatelliteName), (Strings{"S0", "S1"}));
  // Row 2 was the last, so the selection moves up to row 1. The Return below then edits S1 without
  // another click.
  ASSERT_EQ(SelectedRows(), std::vector<int>{1});
  DialogAnswer<SatelliteDialog> answer(*window, [](SatelliteDialog& dialog) {
    EXPECT_EQ(TextOf(&dialog, "name"), "S1");
    dialog.reject();
  });
  QTest::keyClick(window->ListView(), Qt::Key_Return);
  EXPECT_TRUE(answer.Opened());
}

}  // namespace
}  // namespace tivane::testing

namespace tivane::testing {
namespace {

TEST_F(EditCommandsTest, AListBuiltFromNothingIsEditedReorderedAndSaved) {
  ASSERT_EQ(SelectedTreeText(), "Satellite");  // an empty window offers "Satellite" to add to
  {
    // The answer lives in a block of its own, so it is gone before the next dialog is prepared.
    DialogAnswer<SatelliteDialog> answer(*window, [](SatelliteDialog& dialog) {
      SetText(&dialog, "name", "ASTRA");
      SetText(&dialog, "angle", "19.2");
      PressOk(dialog);
    });
    window->RunCommand(kCmdAdd);
    ASSERT_TRUE(answer.Opened());
  }
  // A transponder can be added only under a satellite, so the new satellite's tree item is
  // selected first.
  SelectTreeItem("1.ASTRA");
  {
    DialogAnswer<TransponderDialog> answer(*window, [](TransponderDialog& dialog) {
      SetText(&dialog, "frequency", "11494000");
      SetText(&dialog, "symbolRate", "22000");
      PressOk(dialog);
    });
    window->RunCommand(kCmdAdd);
    ASSERT_TRUE(answer.Opened());
  }
  // In the same way the program needs its transponder: 11494000 gave the item "1_11494".
  SelectTreeItem("1_11494");
  for (const char* name : {"ONE", "TWO"}) {
    DialogAnswer<ProgramDialog> answer(*window, [name](ProgramDialog& dialog) {
      SetText(&dialog, "name", name);
      for (const char* pid : {"vidPid", "audPid", "pcrPid", "pmtPid"}) SetText(&dialog, pid, "256");
      PressOk(dialog);
    });
    window->RunCommand(kCmdAdd);
    ASSERT_TRUE(answer.Opened());
  }
  ASSERT_EQ(Column(kProgramName), (Strings{"ONE", "TWO"}));
  SelectRows({1});
  {
    DialogAnswer<ProgramDialog> answer(*window, [](ProgramDialog& dialog) {
      SetText(&dialog, "name", "TWO HD");
      PressOk(dialog);
    });
    window->RunCommand(kCmdEdit);
    ASSERT_TRUE(answer.Opened());
  }
  // The drop below is ignored unless a row is selected, so row 1 is selected again after the edit.
  SelectRows({1});
  // Drops "TWO HD" on row 0 and so puts it before "ONE". This order has to survive the saving.
  window->Edits().RowsDropped({1}, 0);
  ASSERT_EQ(Column(kProgramName), (Strings{"TWO HD", "ONE"}));

  TempFolder folder;
  const std::string path = folder.File("BUILT.DBM");
  // The path answers the file question of Save As, so it is queued before the command runs.
  reporter.QueueFiles({path});
  // Whether the menu entry is enabled is asked after the menu has opened, as it would be for the
  // person.
  ASSERT_TRUE(MenuEnabledAfterOpening(kCmdSaveAs));
  window->RunCommand(kCmdSaveAs);
  EXPECT_FALSE(Db().Modified());

  // A second window with its own reporter loads the file, so what is compared below comes from the
  // disk and not from the first window's memory.
  ScriptedReporter reopened;
  MainDialog second(&reopened);
  reopened.QueueFiles({path});
  second.RunCommand(kCmdOpenDbm);
  const ChannelDatabase& loaded = second.Database();
  ASSERT_EQ(loaded.SatelliteCount(), 1);
  EXPECT_EQ(loaded.Satellites().front().Name(), "ASTRA");
  // The angle typed as 19.2 is stored in tenths of a degree.
  EXPECT_EQ(loaded.Satellites().front().Angle(), 192);
  ASSERT_EQ(loaded.TransponderCount(), 1);
  EXPECT_EQ(loaded.Transponders().front().Freq(), 11494000u);
  // Collected in list order, since the order after the drop is part of what must have been saved.
  std::vector<std::string> names;
  for (const ProgramRecord& p : loaded.TvPrograms()) names.push_back(p.ProgName());
  EXPECT_EQ(names, (Strings{"TWO HD", "ONE"}));
}

}  // namespace
}  // namespace tivane::testing
