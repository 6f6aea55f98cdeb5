// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReceiverLabelField.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidgetAction>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/EditorSettings.h"
#include "app/TransferCommands.h"

namespace tivane::testing {
namespace {

// The labels reach the window through an ini file in a temporary folder, so the tests can also
// read back what the window stored there.
class ReceiverLabelFieldTest : public MainWindowTest {
 protected:
  // Settings that remember two ports' labels, the USB adapter chosen last.
  ReceiverLabelFieldTest() {
    {
      // The block destroys this writer before the window opens the same file through a second
      // EditorSettings, so the two never hold it at the same time.
      EditorSettings settings(file);
      settings.SetComPort("/dev/ttyUSB0");
      settings.SetReceiverLabel("/dev/ttyUSB0", "Shop 4");
      settings.SetReceiverLabel("COM1", "Bench 3");
      settings.Sync();
    }
    window->UseSettings(std::make_unique<EditorSettings>(file));
  }
  std::string Shown() const { return window->ReceiverLabel()->Field()->text().toStdString(); }

  QTemporaryDir folder;
  // Must stay declared after folder: members are initialized in declaration order, and this path
  // is built from it.
  const QString file = folder.filePath("tivane.ini");
};

TEST_F(ReceiverLabelFieldTest, SitsUnderSelectComPortAndShowsTheLabelOfThePortChosen) {
  QMenu* transfer = window->MenuOf(kCmdSelectComPort);
  const QList<QAction*> entries = transfer->actions();
  const qsizetype port = entries.indexOf(window->MenuAction(kCmdSelectComPort));
  ASSERT_LT(port + 1, entries.size());
  auto* field = qobject_cast<QWidgetAction*>(entries[port + 1]);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->defaultWidget(), window->ReceiverLabel());

  EXPECT_EQ(Shown(), "Shop 4");
  window->Transfers().SetPort(link::PortFromComIndex(0));  // as the COM port dialog sets it
  // No dialog runs here, so the test emits the signal itself; the label is read only after it. Com
  // index 0 finds the label stored under "COM1".
  emit window->Transfers().PortSelected();
  EXPECT_EQ(Shown(), "Bench 3");
  window->Transfers().SetPort(link::PortFromDevice("/dev/ttyACM0"));
  emit window->Transfers().PortSelected();
  // No label was stored for this port, so the field must become empty instead of keeping "Bench
  // 3".
  EXPECT_EQ(Shown(), "");
}

TEST_F(ReceiverLabelFieldTest, ALabelTypedIsRememberedForItsPortOnly) {
  QLineEdit* edit = window->ReceiverLabel()->Field();
  // With everything selected, the first key typed replaces "Shop 4" instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, "Shop 7 ");
  EXPECT_EQ(window->Settings().ReceiverLabel("/dev/ttyUSB0"), "Shop 7");  // spaces trimmed
  EXPECT_EQ(window->Settings().ReceiverLabel("COM1"), "Bench 3");
  // Cleared, the port has no label any more.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(window->Settings().ReceiverLabel("/dev/ttyUSB0"), "");
  window->Settings().Sync();
  // A new object reads the file again, which proves the removal was written out and not just held
  // by the window's settings.
  EXPECT_EQ(EditorSettings(file).ReceiverLabel("/dev/ttyUSB0"), "");
}

}  // namespace
}  // namespace tivane::testing
