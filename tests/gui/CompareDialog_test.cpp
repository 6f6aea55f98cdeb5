// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CompareDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

TEST(CompareDialog, ListsTheDifferencesAndChoosesOnlyThoseOfTheCurrentList) {
  const ChannelDatabase current = testing::BuildDatabase(1, 2, 5);
  ChannelDatabase other = current;
  other.Remove(ProgramListKind::Tv, std::next(other.TvPrograms().begin(), 2));
  other.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "New", 900));
  const ListDiff diff = DiffLists(current, other);
  ASSERT_EQ(diff.entries.size(), 2u);

  CompareDialog dialog(diff, "other.DBM");
  EXPECT_EQ(dialog.windowTitle(), "Compare with other.DBM");
  ASSERT_EQ(dialog.Entries()->count(), 2);
  EXPECT_EQ(dialog.Entries()->item(0)->text().toStdString(), diff.entries[0].text);
  EXPECT_NE(dialog.findChild<QLabel*>("counts")->text().indexOf("TV programs: 1 added, 1 removed"),
            -1);
  EXPECT_FALSE(dialog.ShowButton()->isEnabled());

  // The added program is not in the current list: it cannot be shown there.
  const int added = diff.entries[0].kind == DiffEntry::Kind::Added ? 0 : 1;
  dialog.Entries()->setCurrentRow(added);
  EXPECT_FALSE(dialog.ShowButton()->isEnabled());
  dialog.Entries()->setCurrentRow(1 - added);
  ASSERT_TRUE(dialog.ShowButton()->isEnabled());
  dialog.ShowButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_NE(dialog.Chosen(), nullptr);
  EXPECT_EQ(dialog.Chosen()->list, DiffList::TvPrograms);
  EXPECT_EQ(dialog.Chosen()->rowA, 2);
}

}  // namespace
}  // namespace tivane
