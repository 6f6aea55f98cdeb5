// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RestoreBackupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTreeWidget>

namespace tivane {
namespace {

TEST(RestoreBackupDialog, ShowsEachCopyAndGivesTheChosenOne) {
  BackupRow newer{{"/b/KANAL.20261223-224501.DBM", "KANAL.DBM", {2026, 12, 23, 22, 45, 1}, 0, 785258},
                  std::array<int, 3>{2, 6, 20}};
  BackupRow older{{"/b/KANAL.20261222-080000.DBM", "KANAL.DBM", {2026, 12, 22, 8, 0, 0}, 0, 17},
                  std::nullopt};
  RestoreBackupDialog dialog("KANAL.DBM", {newer, older});
  EXPECT_EQ(dialog.windowTitle(), "Restore backup of KANAL.DBM");
  QTreeWidget* rows = dialog.Rows();
  ASSERT_EQ(rows->topLevelItemCount(), 2);
  QStringList first;
  for (int c = 0; c < rows->columnCount(); ++c) first << rows->topLevelItem(0)->text(c);
  EXPECT_EQ(first, QStringList({"2026-12-23 22:45:01", "785258", "2", "6", "20", "KANAL.DBM"}));
  EXPECT_EQ(rows->topLevelItem(1)->text(2), "-");  // a copy that could not be read

  EXPECT_FALSE(dialog.Chosen());  // not accepted yet
  rows->setCurrentItem(rows->topLevelItem(1));
  dialog.accept();
  EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("/b/KANAL.20261222-080000.DBM"));
}

// Every column is in sight when the dialog opens, without scrolling sideways.
TEST(RestoreBackupDialog, OpensWideEnoughForEveryColumn) {
  BackupRow row{{"/b/KANAL.20261223-224501.DBM", "KANAL.DBM", {2026, 12, 23, 22, 45, 1}, 0, 785258},
                std::array<int, 3>{60, 2000, 4000}};
  RestoreBackupDialog dialog("KANAL.DBM", {row});
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.Rows()->horizontalScrollBar()->isVisible());
}

// "All backups" switches between the current file's copies and every copy kept.
TEST(RestoreBackupDialog, AllBackupsShowsEveryCopyWithItsFileOrPort) {
  BackupRow own{{"/b/KANAL.20261223-224501.DBM", "KANAL.DBM", {2026, 12, 23, 22, 45, 1}, 0, 785258},
                std::array<int, 3>{2, 6, 20}};
  BackupRow receiver{{"/b/receiver-ttyUSB0.20261224-101500.bin", "receiver-ttyUSB0.bin",
                      {2026, 12, 24, 10, 15, 0}, 0, 4128},
                     std::array<int, 3>{1, 2, 3}};
  RestoreBackupDialog dialog("KANAL.DBM", {own}, {own, receiver});
  QTreeWidget* rows = dialog.Rows();
  EXPECT_FALSE(dialog.AllBackups()->isChecked());
  ASSERT_EQ(rows->topLevelItemCount(), 1);
  EXPECT_EQ(rows->topLevelItem(0)->text(5), "KANAL.DBM");
  dialog.AllBackups()->setChecked(true);
  ASSERT_EQ(rows->topLevelItemCount(), 2);
  EXPECT_EQ(rows->topLevelItem(1)->text(5), "receiver on ttyUSB0");
  rows->setCurrentItem(rows->topLevelItem(1));
  dialog.accept();
  EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("/b/receiver-ttyUSB0.20261224-101500.bin"));
}

}  // namespace
}  // namespace tivane
