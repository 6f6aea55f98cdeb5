// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransponderUpdateCommands.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "db/Editing.h"
#include "dialogs/ImportOptionsDialog.h"
#include "dialogs/SatelliteChooserDialog.h"
#include "dialogs/TransponderUpdateDialog.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// Astra as the data has it, with one carrier the same, one with a new symbol rate, one new;
// Hotbird (whose transponder would be gone) is not chosen.
constexpr char kNewerList[] =
    "<?xml version=\"1.0\"?>\n<satellites>\n"
    "<sat name=\"Astra 1 (19.2E)\" flags=\"0\" position=\"192\">\n"
    "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "<transponder frequency=\"10729000\" symbol_rate=\"23500000\" polarization=\"1\"/>\n"
    "<transponder frequency=\"11720000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
    "</sat>\n<sat name=\"Hotbird (13.0E)\" flags=\"0\" position=\"130\">\n"
    "<transponder frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
    "</sat>\n</satellites>\n";

// The tick becomes an extra last cell, so one comparison covers a row's texts and its check state.
// A partly checked box would also read as "not ticked".
Texts RowTexts(const QTreeWidget& table, const QTreeWidgetItem& item) {
  Texts cells;
  for (int c = 0; c < table.columnCount(); ++c) cells.push_back(item.text(c).toStdString());
  cells.push_back(item.checkState(0) == Qt::Checked ? "ticked" : "not ticked");
  return cells;
}

// The constructor prepares a list for which the newer one yields one row of each kind: new,
// changed and gone. RunUpdate then drives the whole command, and each test supplies only what
// happens in the change list. `window` and `reporter` come from MainWindowTest.
class TransponderUpdateTest : public MainWindowTest {
 protected:
  // The clean list with Astra's 10729 V 22000 (TpID 3) carrying "D" and "E", which sit among
  // the others in the person's order ("Das Erste", "D", "RTL", "Rai 1", "E"), one a favourite,
  // one locked.
  TransponderUpdateTest() {
    // A reference, so the edits below land in the window's own database.
    ChannelDatabase& db = window->Database();
    db = BuildCleanList();
    // Differs from the newer list's 10729 V carrier in the symbol rate alone: 22000 here is in
    // kS/s, while the file's 23500000 is in symbols per second. That makes it a changed
    // transponder and not a new one.
    db.AppendTransponder(MakeTransponder(0, 3, 10729000, 22000, 1));
    ProgramRecord d = MakeProgram(3, 0, "D", 20);
    d.SetFavourite(1);
    ProgramRecord e = MakeProgram(3, 0, "E", 21);
    e.SetLock(1);
    db.MoveBefore(ProgramListKind::Tv, db.AppendProgram(ProgramListKind::Tv, d),
                  std::next(db.TvPrograms().begin()));
    db.AppendProgram(ProgramListKind::Tv, e);
    // The history begins after the setup, so that the tests can expect nothing to undo before an
    // update and nothing more after undoing one.
    window->History().StartAfresh();
    // The database was filled directly and not through the window's commands, so the tree has to
    // be brought up to date here.
    window->RebuildTree();
  }

  // Runs File > Update from list... on the newer list: the import's options as they come, only
  // 19.2E chosen, and `act` on the change list.
  void RunUpdate(const std::function<void(TransponderUpdateDialog&)>& act) {
    reporter.QueueFiles({folder.Write("satellites.xml", kNewerList)});
    // The answers must be in place before the command runs, because the dialogs open while it is
    // running.
    DialogAnswer<ImportOptionsDialog> options(*window, [](ImportOptionsDialog& dialog) { dialog.accept(); });
    DialogAnswer<SatelliteChooserDialog> chooser(*window, [this](SatelliteChooserDialog& dialog) {
      for (int r = 0; r < dialog.List()->count(); ++r) {
        QListWidgetItem* item = dialog.List()->item(r);
        if (item->text().contains(QStringLiteral("19.2E"))) item->setCheckState(Qt::Checked);
        // Collects what the chooser offers, ticked or not, so a test can check that Hotbird was
        // offered too.
        offered.push_back(item->text().toStdString());
      }
      dialog.OkButton()->click();
    });
    DialogAnswer<TransponderUpdateDialog> changes(*window, act);
    window->RunCommand(kCmdUpdateFromList);
    // If a dialog did not open, its answer and the checks inside it would not run; these lines
    // keep such a test from passing unnoticed.
    EXPECT_TRUE(options.Opened());
    EXPECT_TRUE(chooser.Opened());
    EXPECT_TRUE(changes.Opened());
  }

  // Names in list order, so a comparison shows a moved program as well as a lost one.
  std::vector<std::string> TvNames() const {
    std::vector<std::string> names;
    for (const ProgramRecord& p : window->Database().TvPrograms()) names.push_back(p.ProgName());
    return names;
  }

  TempFolder folder;
  Texts offered;
};

TEST_F(TransponderUpdateTest, ShowsNewChangedAndGoneAndKeepsEveryProgramLinkedAndInItsPlace) {
  // A copy, not a reference: it stays as the data was and serves to check both the kept programs
  // and the undo.
  const ChannelDatabase before = window->Database();
  std::vector<Texts> rows;
  std::string counts;
  // The rows and the counts are read before Apply is clicked, while the dialog still shows them.
  RunUpdate([&](TransponderUpdateDialog& dialog) {
    for (int r = 0; r < dialog.Changes()->topLevelItemCount(); ++r) {
      rows.push_back(RowTexts(*dialog.Changes(), *dialog.Changes()->topLevelItem(r)));
    }
    counts = dialog.Counts()->text().toStdString();
    dialog.ApplyButton()->click();
  });
  ASSERT_EQ(offered.size(), 2u);
  const std::string astra = "19.2E Astra";
  // The cells are kind, satellite, old carrier, new carrier, number of programs and tick.
  // Polarization 1 shows as V, so 10729 goes from V22000 to V23500 with the two programs "D" and
  // "E". The unchanged 11494 has no row, nor has anything of Hotbird. A gone transponder starts
  // unticked.
  EXPECT_EQ(rows, (std::vector<Texts>{
                      {"new", astra, "", "11720 H27500", "", "ticked"},
                      {"changed", astra, "10729 V22000", "10729 V23500", "2", "ticked"},
                      {"gone", astra, "12187 H27500", "", "1", "not ticked"},
                  }));
  EXPECT_EQ(counts, "1 new, 1 changed, 1 gone; 2 ticked");

  // Every program as it was, in its place; "D" and "E" still on TpID 3, now 23500 kS/s.
  const ChannelDatabase& db = window->Database();
  // With both ends given, std::equal compares the lengths too, so an added or missing program
  // fails the test.
  EXPECT_TRUE(std::equal(db.TvPrograms().begin(), db.TvPrograms().end(),
                         before.TvPrograms().begin(), before.TvPrograms().end()));
  EXPECT_TRUE(std::equal(db.RadioPrograms().begin(), db.RadioPrograms().end(),
                         before.RadioPrograms().begin(), before.RadioPrograms().end()));
  EXPECT_EQ(TransponderLabel(db, 3), "10729 V23500");
  // Four before and one new; 12187 is gone from the newer list but stays, because its row was not
  // ticked.
  ASSERT_EQ(db.TransponderCount(), 5);
  // The new one after Astra's last transponder (which came after Hotbird's).
  std::vector<std::string> order;
  for (const TransponderRecord& t : db.Transponders()) order.push_back(TransponderLabel(t));
  EXPECT_EQ(order, (Texts{"11494 H22000", "12187 H27500", "11034 V27500", "10729 V23500",
                          "11720 H27500"}));
  EXPECT_EQ(reporter.MessageTexts(),
            (Texts{"1 transponders added, 1 changed, 0 removed with 0 programs."}));
  EXPECT_EQ(window->History().UndoText(), "&Undo Update transponders");

  // One undo takes back the addition and the change together, and nothing is left after it: the
  // update is a single step in the history.
  window->RunCommand(kCmdUndo);
  EXPECT_TRUE(SameData(window->Database(), before));
  EXPECT_FALSE(window->History().CanUndo());
}

TEST_F(TransponderUpdateTest, ATickedGoneTransponderGoesWithItsProgramsWhichAreNamed) {
  RunUpdate([](TransponderUpdateDialog& dialog) {
    for (int r = 0; r < dialog.Changes()->topLevelItemCount(); ++r) {
      QTreeWidgetItem* item = dialog.Changes()->topLevelItem(r);
      // Only the gone one.
      item->setCheckState(0, item->text(0) == QStringLiteral("gone") ? Qt::Checked : Qt::Unchecked);
    }
    // The counts by kind stay as they were; only the number of ticked rows follows the changes
    // just made.
    EXPECT_EQ(dialog.Counts()->text().toStdString(), "1 new, 1 changed, 1 gone; 1 ticked");
    dialog.ApplyButton()->click();
  });
  EXPECT_EQ(TvNames(), (Texts{"Das Erste", "D", "Rai 1", "E"}));
  // The changed row was unticked, so TpID 3 keeps its old symbol rate although the update was
  // applied.
  EXPECT_EQ(TransponderLabel(window->Database(), 3), "10729 V22000");
  EXPECT_EQ(reporter.MessageTexts(),
            (Texts{"0 transponders added, 0 changed, 1 removed with 1 programs.\n"
                   "Removed with their transponders: RTL"}));
}

TEST_F(TransponderUpdateTest, NothingTickedCannotBeAppliedAndCancelChangesNothing) {
  RunUpdate([](TransponderUpdateDialog& dialog) {
    for (int r = 0; r < dialog.Changes()->topLevelItemCount(); ++r) {
      dialog.Changes()->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
    }
    EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
    // Apply is disabled, so the dialog has to be closed by rejecting it.
    dialog.reject();
  });
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_FALSE(window->History().CanUndo());
  EXPECT_TRUE(reporter.MessageTexts().empty());
}

TEST_F(TransponderUpdateTest, AFileNoReaderKnowsIsRefusedAndChangesNothing) {
  // RunUpdate is not used here, since it expects all three dialogs to open and this file is
  // refused with a message instead.
  reporter.QueueFiles({folder.Write("notes.txt", "not a channel list\n")});
  window->RunCommand(kCmdUpdateFromList);
  // An assertion, because the next line reads the first message and needs it to exist.
  ASSERT_EQ(reporter.MessageTexts(), (Texts{"Invalid database file!"}));
  EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_FALSE(window->History().CanUndo());
}

}  // namespace
}  // namespace tivane::testing
