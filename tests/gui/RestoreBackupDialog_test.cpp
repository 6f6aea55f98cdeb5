// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RestoreBackupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace tivane {
namespace {

TEST(RestoreBackupDialog, ShowsEachCopyAndGivesTheChosenOne) {
  // A row joins the copy's path, the name of its source, its time and size with three counts. The
  // counts are optional: the second row has none and shows "-" in their place.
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
  // Chosen gives the full path of the row that is current on accept, not the name shown in the
  // list. Before accept it is empty, even though rows are listed.
  dialog.accept();
  EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("/b/KANAL.20261222-080000.DBM"));
}

// Every column is in sight when the dialog opens, without scrolling sideways, and still once
// "All backups" adds copies with longer names.
TEST(RestoreBackupDialog, OpensWideEnoughForEveryColumn) {
  BackupRow row{{"/b/KANAL.20261223-224501.DBM", "KANAL.DBM", {2026, 12, 23, 22, 45, 1}, 0, 785258},
                std::array<int, 3>{60, 2000, 4000}};
  // This row and the next are only in the second list, so they appear once "All backups" is
  // checked. The long name is what would force a column to grow.
  BackupRow receiver{{"/b/receiver-ttyUSB0.20261224-101500.bin", "receiver-ttyUSB0.bin",
                      {2026, 12, 24, 10, 15, 0}, 0, 4128},
                     std::array<int, 3>{1, 2, 3}};
  BackupRow other{{"/b/A-LIST-WHOSE-NAME-IS-MUCH-LONGER-THAN-THE-OTHERS-OF-THIS-FOLDER.20261224-101500.DBM",
                   "A-LIST-WHOSE-NAME-IS-MUCH-LONGER-THAN-THE-OTHERS-OF-THIS-FOLDER.DBM", {2026, 12, 24, 10, 15, 0}, 0, 4128},
                  std::array<int, 3>{1, 2, 3}};
  RestoreBackupDialog dialog("KANAL.DBM", {row}, {row, receiver, other});
  dialog.show();
  // The events must run first: the scroll bar's visibility is settled while the shown dialog is
  // laid out. The same holds after the box is checked.
  QApplication::processEvents();
  EXPECT_FALSE(dialog.Rows()->horizontalScrollBar()->isVisible());
  dialog.AllBackups()->setChecked(true);
  QApplication::processEvents();
  QTreeWidget* rows = dialog.Rows();
  EXPECT_FALSE(rows->horizontalScrollBar()->isVisible());
  // No cell is elided: each column is as wide as its cells want.
  QStyleOptionViewItem option;
  // Takes the font and the state from the list itself, so that the size hints below are measured
  // as the view would measure them.
  option.initFrom(rows);
  for (int r = 0; r < rows->topLevelItemCount(); ++r) {
    for (int c = 0; c < rows->columnCount(); ++c) {
      const QModelIndex cell = rows->model()->index(r, c);
      // A column narrower than the delegate's hint would cut the cell's text short, even with no
      // scroll bar in sight.
      EXPECT_GE(rows->columnWidth(c), rows->itemDelegateForIndex(cell)->sizeHint(option, cell).width())
          << rows->topLevelItem(r)->text(c).toStdString();
    }
  }
}

// "All backups" switches between the current file's copies and every copy kept.
TEST(RestoreBackupDialog, AllBackupsShowsEveryCopyWithItsFileOrPort) {
  BackupRow own{{"/b/KANAL.20261223-224501.DBM", "KANAL.DBM", {2026, 12, 23, 22, 45, 1}, 0, 785258},
                std::array<int, 3>{2, 6, 20}};
  BackupRow receiver{{"/b/receiver-ttyUSB0.20261224-101500.bin", "receiver-ttyUSB0.bin",
                      {2026, 12, 24, 10, 15, 0}, 0, 4128},
                     std::array<int, 3>{1, 2, 3}};
  // The first list holds the current file's copies, the second every copy kept. The copy of
  // KANAL.DBM is in both, so checking the box takes the list from one row to two.
  RestoreBackupDialog dialog("KANAL.DBM", {own}, {own, receiver});
  QTreeWidget* rows = dialog.Rows();
  EXPECT_FALSE(dialog.AllBackups()->isChecked());
  ASSERT_EQ(rows->topLevelItemCount(), 1);
  EXPECT_EQ(rows->topLevelItem(0)->text(5), "KANAL.DBM");
  dialog.AllBackups()->setChecked(true);
  ASSERT_EQ(rows->topLevelItemCount(), 2);
  // A receiver's image is shown by its port: "receiver-ttyUSB0.bin" becomes "receiver on ttyUSB0".
  // A list file keeps its plain name.
  EXPECT_EQ(rows->topLevelItem(1)->text(5), "receiver on ttyUSB0");
  // The row is picked after the switch because index 1 does not exist before it. Chosen must then
  // look in the full list, not in the current file's copies.
  rows->setCurrentItem(rows->topLevelItem(1));
  dialog.accept();
  EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("/b/receiver-ttyUSB0.20261224-101500.bin"));
}

}  // namespace
}  // namespace tivane
