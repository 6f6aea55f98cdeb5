// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CheckListDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tivane {
namespace {

// Feeds the dialog a handmade report with one finding about the list as a whole, marked by row -1,
// and one about a record, then compares the rows and what can be chosen. Row 2 counts from 0 and
// appears as 3.
TEST(CheckListDialog, OnlyAFindingAboutARecordCanBeShownAndFixNeedsSomethingToRepair) {
  CheckReport report;
  report.findings.push_back({Severity::Warning, FindingKind::NearLimit, CheckedList::Tv, -1, "",
                             "", "3900 programs: the receiver takes 4000"});
  report.findings.push_back({Severity::Note, FindingKind::NameNotShown, CheckedList::Radio, 2,
                             "KÃ¶ln", "ProgName", "the name is UTF-8"});
  CheckListDialog dialog(report, QString());
  QTreeWidget* rows = dialog.Findings();
  ASSERT_EQ(rows->topLevelItemCount(), 2);
  EXPECT_EQ(rows->topLevelItem(0)->text(2), "");  // the list as a whole has no row
  EXPECT_EQ(rows->topLevelItem(1)->text(0), "note");
  EXPECT_EQ(rows->topLevelItem(1)->text(2), "3");
  EXPECT_EQ(dialog.Summary()->text(), QString::fromStdString(report.Summary()));
  EXPECT_FALSE(dialog.FixButton()->isEnabled());

  rows->setCurrentItem(rows->topLevelItem(0));
  EXPECT_FALSE(dialog.ShowButton()->isEnabled());
  // Activating a finding without a record must not count as a choice, even though this way
  // bypasses the disabled button.
  emit rows->itemActivated(rows->topLevelItem(0), 0);
  EXPECT_EQ(dialog.Chosen(), CheckListDialog::Choice::None);

  rows->setCurrentItem(rows->topLevelItem(1));
  ASSERT_TRUE(dialog.ShowButton()->isEnabled());
  dialog.ShowButton()->click();
  EXPECT_EQ(dialog.Chosen(), CheckListDialog::Choice::ShowFinding);
  // The pointer is tested first because the next line reads through it.
  ASSERT_NE(dialog.ChosenFinding(), nullptr);
  EXPECT_EQ(dialog.ChosenFinding()->row, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tivane
