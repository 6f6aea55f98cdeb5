// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceLogCommands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <fstream>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/EditorSettings.h"
#include "dialogs/ServiceLogDialog.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// Checks the service log window against a log prepared on disk. The fixture points the data folder
// at a temporary one, then appends three records and one damaged line in a known order. Each test
// sets up a callback for the dialog before it runs the command, since the callback acts while the
// dialog is open. The first test works the filters and collects what is shown for checking
// afterwards; the second activates a row and looks at what the window then opened or reported.
ServiceRecord Record(const std::string& time, const std::string& direction,
                     const std::string& label, const std::string& file) {
  ServiceRecord r;
  r.time = time;
  r.port = "/dev/ttyUSB0";
  r.direction = direction;
  r.file = file;
  r.result = "ok";
  r.label = label;
  return r;
}

// The rows on show: time, direction and label of each.
Texts ShownRows(const ServiceLogDialog& dialog) {
  Texts rows;
  for (int r = 0; r < dialog.Records()->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* item = dialog.Records()->topLevelItem(r);
    // Filtered rows are hidden, not removed, so the item count still includes them.
    if (item->isHidden()) continue;
    rows.push_back((item->text(0) + " " + item->text(2) + " " + item->text(5)).toStdString());
  }
  return rows;
}

class ServiceLogCommandsTest : public MainWindowTest {
 protected:
  // An upload of a list that is still there (Shop 4), a download to a file that is gone
  // (Shop 7), a damaged line and a failed upgrade without label or file.
  ServiceLogCommandsTest() {
    ChannelDatabase list = BuildCleanList();
    EXPECT_TRUE(SaveDbmFile(kept, list, nullptr).written);
    const std::string log = DefaultServiceLogPath();
    std::string why;
    EXPECT_TRUE(AppendServiceRecord(
        log, Record("2026-12-20T09:00:00Z", "upload", "Shop 4", kept), &why)) << why;
    ServiceRecord download = Record("2026-12-24T10:00:00Z", "download", "Shop 7", gone);
    download.hasCounts = true;
    download.satellites = 2;
    download.transponders = 3;
    download.tv = 3;
    download.radio = 1;
    EXPECT_TRUE(AppendServiceRecord(log, download, &why)) << why;
    // Written past AppendServiceRecord to get a line that breaks off in the middle of its JSON.
    // The temporary stream is closed at the end of the statement, so the line is in the file
    // before the next record is appended.
    std::ofstream(log, std::ios::app) << "{\"time\":\"2026-12-2\n";
    ServiceRecord upgrade = Record("2026-12-26T11:00:00Z", "upgrade", "", "");
    upgrade.result = "failed";
    upgrade.reason = "no answer from the receiver";
    EXPECT_TRUE(AppendServiceRecord(log, upgrade, &why)) << why;
  }

  TempFolder folder;
  // Declared after folder, which it uses, and set before the constructor body asks for
  // DefaultServiceLogPath(), so the log lands in the temporary folder and not among the user's own
  // data.
  ScopedEnv data{"XDG_DATA_HOME", folder.File("data")};
  const std::string kept = folder.File("KANAL.DBM");
  const std::string gone = folder.File("gone.DBM");
};

TEST_F(ServiceLogCommandsTest, ShowsTheRecordsNewestFirstWithTheirFiltersAndTheDamagedLine) {
  Texts all, header, byText, byLabel, unlabelled, since, upgradeRow;
  std::string damaged;
  // Starts as true so that the check for false below passes only if the callback has read the
  // button.
  bool openForUpgrade = true;
  DialogAnswer<ServiceLogDialog> answer(*window, [&](ServiceLogDialog& dialog) {
    all = ShownRows(dialog);
    for (int c = 0; c < dialog.Records()->columnCount(); ++c) {
      header.push_back(dialog.Records()->headerItem()->text(c).toStdString());
      upgradeRow.push_back(dialog.Records()->topLevelItem(0)->text(c).toStdString());
    }
    damaged = dialog.Damaged()->text().toStdString();
    dialog.Records()->setCurrentItem(dialog.Records()->topLevelItem(0));
    openForUpgrade = dialog.OpenButton()->isEnabled();

    dialog.TextFilter()->setText("DOWNLOAD");
    byText = ShownRows(dialog);
    // Each filter is reset before the next one is tried, so that every result comes from one
    // filter alone.
    dialog.TextFilter()->clear();
    dialog.LabelFilter()->setCurrentIndex(dialog.LabelFilter()->findText("Shop 4"));
    byLabel = ShownRows(dialog);
    dialog.LabelFilter()->setCurrentIndex(dialog.LabelFilter()->findText("(no label)"));
    unlabelled = ShownRows(dialog);
    dialog.LabelFilter()->setCurrentIndex(0);
    // The date lies between the records: the upload of the 20th drops out, those of the 24th and
    // 26th stay.
    dialog.SinceDate()->setDate(QDate(2026, 12, 21));
    dialog.SinceBox()->setChecked(true);
    since = ShownRows(dialog);
  });
  window->RunCommand(kCmdServiceLog);
  ASSERT_TRUE(answer.Opened());

  EXPECT_EQ(all, (Texts{"2026-12-26T11:00:00Z upgrade ", "2026-12-24T10:00:00Z download Shop 7",
                        "2026-12-20T09:00:00Z upload Shop 4"}));
  EXPECT_EQ(header, (Texts{"Time (UTC)", "Port", "Direction", "Result", "Verified", "Label",
                           "Sat/Tp/TV/Radio", "File", "Reason"}));
  EXPECT_EQ(upgradeRow, (Texts{"2026-12-26T11:00:00Z", "/dev/ttyUSB0", "upgrade", "failed", "no",
                               "", "-", "", "no answer from the receiver"}));
  // The 3 is the position of the damaged line in the log, not a count: upload, download, damaged
  // line, upgrade.
  EXPECT_EQ(damaged, "Lines of " + DefaultServiceLogPath() +
                         " that hold no record were skipped: 3");
  EXPECT_FALSE(openForUpgrade);  // it names no file
  EXPECT_EQ(byText, (Texts{"2026-12-24T10:00:00Z download Shop 7"}));
  EXPECT_EQ(byLabel, (Texts{"2026-12-20T09:00:00Z upload Shop 4"}));
  EXPECT_EQ(unlabelled, (Texts{"2026-12-26T11:00:00Z upgrade "}));
  EXPECT_EQ(since, (Texts{"2026-12-26T11:00:00Z upgrade ", "2026-12-24T10:00:00Z download Shop 7"}));
}

TEST_F(ServiceLogCommandsTest, OpensTheFileOfARecordOrSaysItIsGone) {
  // The row of `direction` chosen with a double click.
  const auto choose = [](const char* direction) {
    // Only the pointer is captured, which holds because the callers pass string literals. Emitting
    // itemActivated stands in for the double click, and each direction occurs in one row, so it is
    // sent once.
    return [direction](ServiceLogDialog& dialog) {
      QTreeWidget* rows = dialog.Records();
      for (int r = 0; r < rows->topLevelItemCount(); ++r) {
        if (rows->topLevelItem(r)->text(2) != QLatin1String(direction)) continue;
        rows->setCurrentItem(rows->topLevelItem(r));
        EXPECT_TRUE(dialog.OpenButton()->isEnabled());
        emit rows->itemActivated(rows->topLevelItem(r), 0);
      }
    };
  };
  {
    // The enclosing block ends this answer's life before the second one is set up on the same
    // window.
    DialogAnswer<ServiceLogDialog> answer(*window, choose("download"));
    window->RunCommand(kCmdServiceLog);
    ASSERT_TRUE(answer.Opened());
  }
  EXPECT_EQ(reporter.MessageTexts(), (Texts{gone + " is no longer there."}));
  EXPECT_EQ(window->Database().SatelliteCount(), 0);

  DialogAnswer<ServiceLogDialog> answer(*window, choose("upload"));
  window->RunCommand(kCmdServiceLog);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(window->CurrentFileName(), kept);
  // The counts are those of the list the fixture saved; the database was still empty after the
  // first attempt, so they come from reading the file.
  EXPECT_EQ(window->Database().SatelliteCount(), 2);
  EXPECT_EQ(window->Database().TvCount(), 3);
  EXPECT_EQ(window->Settings().RecentFiles().value(0).toStdString(), kept);
}

}  // namespace
}  // namespace tivane::testing
