// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ComPortDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/ScriptedReporter.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// Checks how the port dialog turns a list entry or typed text into a port, by setting its combo
// box and calling accept() or reject() directly. A test gives the dialog a starting port, a
// reporter that keeps the messages and a list of device paths, so no real serial hardware is
// needed. Afterwards it reads result() and Port(), which hold the new port after an accepted entry
// and the starting one after a refusal or a cancel. The last test covers the folder scan that
// finds device paths.
TEST(ComPortDialog, OffersCom1ToCom9ThenTheDevicesPresent) {
  ScriptedReporter reporter;
  ComPortDialog dialog(link::PortFromComIndex(0), reporter, {"/dev/ttyACM0", "/dev/ttyUSB0"});
  QStringList items;
  for (int i = 0; i < dialog.PortList()->count(); ++i) items << dialog.PortList()->itemText(i);
  EXPECT_EQ(items, QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",
                                "COM9", "/dev/ttyACM0", "/dev/ttyUSB0"}));
  EXPECT_EQ(dialog.windowTitle(), "Select COM port");
  EXPECT_EQ(dialog.PortList()->currentText(), "COM1");
}

TEST(ComPortDialog, StartsOnTheCurrentPort) {
  ScriptedReporter reporter;
  // The port index and the list index both count from zero, so 2 is COM3 in each.
  ComPortDialog onCom3(link::PortFromComIndex(2), reporter, {});
  EXPECT_EQ(onCom3.PortList()->currentIndex(), 2);
  ComPortDialog onPty(link::PortFromDevice("/dev/pts/7"), reporter, {"/dev/ttyUSB0"});
  EXPECT_EQ(onPty.PortList()->currentText(), "/dev/pts/7");
  // Nine COM entries, the one device passed in and the current port, which is in neither group,
  // make 11.
  EXPECT_EQ(onPty.PortList()->count(), 11);
}

// COM numbers count from one and ttyS numbers from zero, so COM3 becomes /dev/ttyS2. COM12 is not
// in the list but is still taken by the same rule, and blanks around a typed path are dropped.
TEST(ComPortDialog, OkTakesTheEntryAsTheNextPort) {
  struct Case {
    const char* entry;
    const char* device;
    const char* label;
  };
  const Case cases[] = {
      {"COM3", "/dev/ttyS2", "COM3"},
      {"COM1", "/dev/ttyS0", "COM1"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
      {" /dev/pts/4 ", "/dev/pts/4", "/dev/pts/4"},
      {"COM12", "/dev/ttyS11", "COM12"},
  };
  for (const Case& c : cases) {
    ScriptedReporter reporter;
    ComPortDialog dialog(link::PortFromComIndex(0), reporter, {"/dev/ttyUSB0"});
    dialog.PortList()->setEditText(c.entry);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.entry;
    EXPECT_EQ(dialog.Port().device, c.device) << c.entry;
    EXPECT_EQ(dialog.Port().label, c.label) << c.entry;
    EXPECT_TRUE(reporter.Messages().empty()) << c.entry;
  }
}

// The typed path is the current entry without its last letter, so inline completion would add the
// "g" back and select another port. Real key events are needed here, because setEditText() would
// not trigger a completion.
TEST(ComPortDialog, ATypedPathIsNotCompletedToAnotherEntry) {
  ScriptedReporter reporter;
  ComPortDialog dialog(link::PortFromDevice("/tmp/sim/stb-upg"), reporter, {"/dev/ttyUSB0"});
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QComboBox* list = dialog.PortList();
  list->lineEdit()->clear();
  list->setFocus();
  QTest::keyClicks(list->lineEdit(), "/tmp/sim/stb-up");
  EXPECT_EQ(list->currentText().toStdString(), "/tmp/sim/stb-up");
  EXPECT_EQ(list->count(), 11);  // the entries are still offered
  dialog.accept();
  EXPECT_EQ(dialog.Port().device, "/tmp/sim/stb-up");
}

// COM0 is refused because the numbers start at one, and "ttyUSB0" because it lacks its folder.
// Each refusal gives exactly one warning and leaves the starting port, index 1 or COM2, in place.
TEST(ComPortDialog, AnEntryThatNamesNoPortKeepsTheDialogOpen) {
  for (const char* entry : {"", "ttyUSB0", "COM0", "COM", "LPT1"}) {
    ScriptedReporter reporter;
    ComPortDialog dialog(link::PortFromComIndex(1), reporter, {});
    dialog.PortList()->setEditText(entry);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << entry;
    EXPECT_EQ(dialog.Port().label, "COM2") << entry;
    ASSERT_EQ(reporter.Messages().size(), 1u) << entry;
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
  }
}

TEST(ComPortDialog, CancelKeepsThePreviousPort) {
  ScriptedReporter reporter;
  ComPortDialog dialog(link::PortFromComIndex(4), reporter, {});
  // The list moves to COM3 first, so the check fails if a mere selection already changed the port.
  dialog.PortList()->setCurrentIndex(2);
  dialog.reject();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.Port().label, "COM5");
}

TEST(ListSerialDevices, FindsUsbAndAcmDevicesSorted) {
  testing::TempFolder folder;
  // ttyUSB1 is written before ttyUSB0 to show that the result is sorted by the scan. ttyS0,
  // ttyAMA0 and console must be left out.
  for (const char* name : {"ttyUSB1", "ttyS0", "ttyACM0", "ttyUSB0", "console", "ttyAMA0"}) {
    folder.Write(name, "");
  }
  EXPECT_EQ(ListSerialDevices(folder.Path()),
            (std::vector<std::string>{folder.File("ttyACM0"), folder.File("ttyUSB0"),
                                      folder.File("ttyUSB1")}));
  EXPECT_TRUE(ListSerialDevices(folder.File("missing")).empty());
}

}  // namespace
}  // namespace tivane
