// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CheckCommands.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "db/ListRepair.h"
#include "dialogs/CheckListDialog.h"
#include "support/DatabaseBuilder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// Runs the list check from the main window and compares what its dialog lists, selects in the
// table or repairs. A DialogAnswer must be in place before the command runs: its callback works on
// the open dialog, clicking or copying texts into locals that are compared once the command has
// returned. The expected rows, summary and repair text come mostly from CheckList and RepairList
// run on the same data, so the dialog is held to those functions rather than to fixed wording.
Texts RowTexts(const QTreeWidgetItem& item) {
  Texts cells;
  for (int c = 0; c < item.columnCount(); ++c) cells.push_back(item.text(c).toStdString());
  return cells;
}

class CheckCommandsTest : public MainWindowTest {
 protected:
  // The clean list with "RTL" repeated exactly (TV 4) and a program on a missing transponder
  // (TV 5, "Lost"); both go with Fix.
  CheckCommandsTest() {
    ChannelDatabase& db = window->Database();
    db = BuildCleanList();
    // The copy of the second TV program becomes the fourth, as the clean list has three.
    db.AppendProgram(ProgramListKind::Tv, *std::next(db.TvPrograms().begin(), 1));
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 0, "Lost", 50));
    window->History().StartAfresh();
    window->RebuildTree();
  }
};

TEST_F(CheckCommandsTest, ListsEveryFindingWithItsRecordAndShowsOneInTheList) {
  const CheckReport report = CheckList(window->Database());
  ASSERT_EQ(report.Count(Severity::Error), 2);
  std::vector<Texts> rows;
  std::string summary, repairs;
  bool fixOffered = false;
  DialogAnswer<CheckListDialog> answer(*window, [&](CheckListDialog& dialog) {
    for (int r = 0; r < dialog.Findings()->topLevelItemCount(); ++r) {
      rows.push_back(RowTexts(*dialog.Findings()->topLevelItem(r)));
    }
    summary = dialog.Summary()->text().toStdString();
    fixOffered = dialog.FixButton()->isEnabled();
    repairs = dialog.FixButton()->toolTip().toStdString();
    // The repeated "RTL": double-clicking its row shows it.
    for (int r = 0; r < dialog.Findings()->topLevelItemCount(); ++r) {
      QTreeWidgetItem* item = dialog.Findings()->topLevelItem(r);
      if (item->text(3) != QStringLiteral("RTL")) continue;
      dialog.Findings()->setCurrentItem(item);
      EXPECT_TRUE(dialog.ShowButton()->isEnabled());
      // The signal is sent directly in place of a real double click.
      emit dialog.Findings()->itemActivated(item, 0);
    }
  });
  window->RunCommand(kCmdCheckList);
  ASSERT_TRUE(answer.Opened());

  ASSERT_EQ(rows.size(), report.findings.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Finding& f = report.findings[i];
    // Findings count rows from 0 and the dialog from 1; a negative row means the finding has no
    // record, and the cell stays empty.
    EXPECT_EQ(rows[i], (Texts{SeverityName(f.severity), CheckedListName(f.list),
                              f.row < 0 ? "" : std::to_string(f.row + 1), f.name, f.field,
                              f.text}));
  }
  EXPECT_EQ(rows[0][0], "error");
  EXPECT_EQ(summary, report.Summary());
  EXPECT_TRUE(fixOffered);
  // RepairList changes the list it is given, so a copy is used to learn its description.
  ChannelDatabase trial = window->Database();
  EXPECT_EQ(repairs, RepairList(trial).Describe());

  // The TV table of every program, the repeated RTL selected; the data is untouched.
  EXPECT_EQ(SelectedTreeText(), "All Prog");
  // Row 3 is the repeated program, not the first "RTL" on row 1.
  EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
  EXPECT_FALSE(window->Database().Modified());
  EXPECT_FALSE(window->History().CanUndo());
}

TEST_F(CheckCommandsTest, FixIsOneStepThatSaysWhatItChangedAndUndoGivesTheListBack) {
  // Kept to compute the expected repair and to compare with after undo.
  const ChannelDatabase before = window->Database();
  DialogAnswer<CheckListDialog> answer(*window, [](CheckListDialog& dialog) { dialog.FixButton()->click(); });
  window->RunCommand(kCmdCheckList);
  ASSERT_TRUE(answer.Opened());

  ChannelDatabase expected = before;
  const RepairResult repaired = RepairList(expected);
  EXPECT_EQ(repaired.duplicatePrograms, 1);
  EXPECT_EQ(repaired.orphanPrograms, 1);
  ASSERT_EQ(reporter.MessageTexts(), (Texts{repaired.Describe()}));
  EXPECT_TRUE(SameData(window->Database(), expected));
  EXPECT_TRUE(window->Database().Modified());
  // Five programs less the duplicate and the orphan.
  EXPECT_EQ(window->CountPane(2)->text().toStdString(), "TV:3");
  EXPECT_EQ(window->History().UndoText(), "&Undo Fix list");

  window->RunCommand(kCmdUndo);
  EXPECT_TRUE(SameData(window->Database(), before));
  EXPECT_FALSE(window->History().CanUndo());
  EXPECT_EQ(window->CountPane(2)->text().toStdString(), "TV:5");
}

TEST_F(CheckCommandsTest, ACleanListOffersNoFixAndTheCheckIsOffWhileATransferRuns) {
  window->Database() = BuildCleanList();
  window->RebuildTree();
  std::string summary;
  // Starts as the opposite of what is expected, so a callback that never ran would fail the test.
  bool fixOffered = true;
  int findings = -1;
  {
    // The block ends the life of the DialogAnswer before the menu is opened below.
    DialogAnswer<CheckListDialog> answer(*window, [&](CheckListDialog& dialog) {
      summary = dialog.Summary()->text().toStdString();
      fixOffered = dialog.FixButton()->isEnabled();
      findings = dialog.Findings()->topLevelItemCount();
    });
    window->RunCommand(kCmdCheckList);
    ASSERT_TRUE(answer.Opened());
  }
  EXPECT_EQ(findings, 0);
  EXPECT_EQ(summary, "0 errors, 0 warnings, 0 notes");
  EXPECT_FALSE(fixOffered);

  window->SetTransferring(true);
  EXPECT_FALSE(MenuEnabledAfterOpening(kCmdCheckList));
  window->SetTransferring(false);
  EXPECT_TRUE(MenuEnabledAfterOpening(kCmdCheckList));
}

}  // namespace
}  // namespace tivane::testing
