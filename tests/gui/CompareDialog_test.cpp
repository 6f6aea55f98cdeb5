// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CompareDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

// The current list with five TV programs; the other file lacks the third and has one more.
struct TwoLists {
  ChannelDatabase current = testing::BuildDatabase(1, 2, 5);
  ChannelDatabase other = WithOneRemovedAndOneAdded(current);

  static ChannelDatabase WithOneRemovedAndOneAdded(ChannelDatabase db) {
    db.Remove(ProgramListKind::Tv, std::next(db.TvPrograms().begin(), 2));
    db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "New", 900));
    return db;
  }
};

TEST(CompareDialog, ShowsEachChosenDifferenceOfTheCurrentListAndStaysOpen) {
  TwoLists lists;
  std::vector<DiffEntry> shown;
  CompareDialog dialog(lists.current, lists.other, "other.DBM",
                       [&shown](const DiffEntry& entry) { shown.push_back(entry); });
  EXPECT_EQ(dialog.windowTitle(), "Compare with other.DBM");
  ASSERT_EQ(dialog.Entries()->count(), 2);
  EXPECT_EQ(dialog.Entries()->item(0)->text().toStdString(), dialog.Diff().entries[0].text);
  EXPECT_NE(dialog.findChild<QLabel*>("counts")->text().indexOf("TV programs: 1 added, 1 removed"),
            -1);
  EXPECT_FALSE(dialog.ShowButton()->isEnabled());

  // The added program is not in the current list: it cannot be shown there.
  const int added = dialog.Diff().entries[0].kind == DiffEntry::Kind::Added ? 0 : 1;
  dialog.Entries()->setCurrentRow(added);
  EXPECT_FALSE(dialog.ShowButton()->isEnabled());
  dialog.Entries()->setCurrentRow(1 - added);
  ASSERT_TRUE(dialog.ShowButton()->isEnabled());
  dialog.show();
  dialog.ShowButton()->click();
  dialog.ShowButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].list, DiffList::TvPrograms);
  EXPECT_EQ(shown[0].rowA, 2);
}

TEST(CompareDialog, ComparesTheDataAsItIsNowBeforeShowingADifference) {
  TwoLists lists;
  std::vector<int> shownRows;
  CompareDialog dialog(lists.current, lists.other, "other.DBM",
                       [&shownRows](const DiffEntry& entry) { shownRows.push_back(entry.rowA); });
  const int removed = dialog.Diff().entries[0].kind == DiffEntry::Kind::Removed ? 0 : 1;
  dialog.Entries()->setCurrentRow(removed);

  // Meanwhile the first program goes in the window: the difference is one row up now.
  lists.current.Remove(ProgramListKind::Tv, lists.current.TvPrograms().begin());
  dialog.ShowButton()->click();
  EXPECT_EQ(shownRows, std::vector<int>{1});
  EXPECT_NE(dialog.findChild<QLabel*>("counts")->text().indexOf("TV programs: 2 added, 1 removed"),
            -1);
  ASSERT_GE(dialog.Entries()->currentRow(), 0);
  EXPECT_EQ(dialog.Diff().entries[static_cast<size_t>(dialog.Entries()->currentRow())].rowA, 1);

  // A difference that is gone (the program is removed in the window too) is not shown.
  shownRows.clear();
  lists.current.Remove(ProgramListKind::Tv, std::next(lists.current.TvPrograms().begin(), 1));
  dialog.ShowButton()->click();
  EXPECT_TRUE(shownRows.empty());
}

}  // namespace
}  // namespace tivane
