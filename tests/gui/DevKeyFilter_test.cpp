// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DevKeyFilter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <set>
#include <string>

#include "MainWindowFixture.h"
#include "DialogAnswer.h"
#include "dialogs/ProgramDialog.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

// The developer keys typed into a line edit of the active main window, with the window's
// database exported into a fresh working directory.
class DevKeyFilterTest : public MainWindowTest {
 protected:
  // The old directory is read before the body changes it. The clock is fixed because the export
  // names its files after the time. The window has to be active before any key is sent, as keys
  // sent to an inactive window do not count.
  DevKeyFilterTest() : m_previousDirectory(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    window->SetClock([] { return LocalTime{2026, 3, 15, 10, 7, 0}; });
    window->Database() = BuildDatabase(2, 3, 5);
    window->RebuildTree();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    edit.setFocus();
  }
  // This body runs before the members are destroyed, so the process has left the temporary folder
  // by the time `folder` goes.
  ~DevKeyFilterTest() override { QDir::setCurrent(m_previousDirectory); }

  // A key event as the window system hands it to the window holding `widget`.
  static void SendTo(QWidget& widget, QEvent::Type type, int key, bool autoRepeat = false) {
    // Letters carry lower-case text so that the line edit inserts them. End carries none and only
    // acts as a key.
    const QString text =
        key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower() : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    // The event goes to the native window, so the widget only chooses the window and Qt passes the
    // key on to whatever has the focus there. The window must have been shown, or it has no handle
    // yet. sendEvent() returns after the key is handled, so results can be checked at once.
    QCoreApplication::sendEvent(widget.window()->windowHandle(), &event);
  }
  void Send(QEvent::Type type, int key, bool autoRepeat = false) {
    SendTo(edit, type, key, autoRepeat);
  }
  static void TypeInto(QWidget& widget, std::initializer_list<int> keys) {
    for (int key : keys) {
      SendTo(widget, QEvent::KeyPress, key);
      SendTo(widget, QEvent::KeyRelease, key);
    }
  }
  void Type(std::initializer_list<int> keys) { TypeInto(edit, keys); }
  std::vector<uint16_t> TransponderOrder() const {
    std::vector<uint16_t> order;
    for (const auto& tp : window->Database().Transponders()) order.push_back(tp.TpID());
    return order;
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempFolder folder;
  QLineEdit& edit = *new QLineEdit(window.get());

 private:
  QString m_previousDirectory;
};

// Two digits each for year, month, day, hour and minute of the fixed clock. The seconds do not
// appear in the name.
const std::set<std::string> kTextFiles = {"26_03_15_10_07_sat.txt", "26_03_15_10_07_tp.txt",
                                          "26_03_15_10_07_tv.txt", "26_03_15_10_07_radio.txt"};

TEST_F(DevKeyFilterTest, EndQWJTWritesTheTextListsAndTheKeysStillReachTheirWidget) {
  Type({Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_T});
  EXPECT_EQ(Files(), kTextFiles);
  EXPECT_EQ(edit.text().toStdString(), "qwjt");
  // Two satellite records of 52 bytes give 104 bytes, at five characters each 520. A line end
  // follows each full 16 bytes, six in all, which adds 12 for a total of 532.
  EXPECT_EQ(std::filesystem::file_size(folder.File("26_03_15_10_07_sat.txt")),
            2u * 52 * 5 + 2 * 52 / 16 * 2 /* CR LF */);

  // The sequence has to be typed again.
  for (const std::string& name : kTextFiles) std::filesystem::remove(folder.File(name));
  // A last key alone must not export again, so the finished sequence has to be forgotten.
  Type({Qt::Key_T});
  EXPECT_TRUE(Files().empty());
}

// The second End does not spoil the sequence, as it simply starts it afresh. The sizes are the
// bare records: 2 times 52 is 104 bytes and 3 times 28 is 84.
TEST_F(DevKeyFilterTest, EndQWJBWritesTheRecordsAsHeld) {
  Type({Qt::Key_End, Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_B});
  EXPECT_EQ(Files(), (std::set<std::string>{"26_03_15_10_07_sat.bin", "26_03_15_10_07_tp.bin",
                                            "26_03_15_10_07_tv.bin", "26_03_15_10_07_radio.bin"}));
  EXPECT_EQ(std::filesystem::file_size(folder.File("26_03_15_10_07_sat.bin")), 2u * 52);
  EXPECT_EQ(std::filesystem::file_size(folder.File("26_03_15_10_07_tp.bin")), 3u * 28);
}

TEST_F(DevKeyFilterTest, BrokenSequencesWriteNothing) {
  Type({Qt::Key_End, Qt::Key_Q, Qt::Key_X, Qt::Key_W, Qt::Key_J, Qt::Key_T});
  EXPECT_TRUE(Files().empty());

  // Holding Q after End: the first auto-repeat is a second Q, which breaks the sequence.
  Send(QEvent::KeyPress, Qt::Key_End);
  Send(QEvent::KeyRelease, Qt::Key_End);
  Send(QEvent::KeyPress, Qt::Key_Q);
  // An auto-repeat arrives as a release and a press that are both marked as repeats, before the
  // real release.
  Send(QEvent::KeyRelease, Qt::Key_Q, true);
  Send(QEvent::KeyPress, Qt::Key_Q, true);
  Send(QEvent::KeyRelease, Qt::Key_Q);
  Type({Qt::Key_W, Qt::Key_J, Qt::Key_T});
  EXPECT_TRUE(Files().empty());
  // The filter swallows nothing even in a broken sequence: "qxwjt" comes from the first try, "qq"
  // from the held key and "wjt" from the rest.
  EXPECT_EQ(edit.text().toStdString(), "qxwjtqqwjt");
}

TEST_F(DevKeyFilterTest, EndQWJANormalisesAndRebuildsTheTreeButWritesNoFile) {
  // The records are shuffled so that normalising has something to reorder. The expected order
  // comes from a copy taken before the keys are typed.
  window->Database() = BuildDatabase(2, 6, 8, /*shuffle=*/true);
  ChannelDatabase normalised = window->Database();
  normalised.Normalize(TransponderOrder::AsListed);
  // With the tree emptied first, any top-level row found later proves that it was rebuilt.
  window->Tree()->Empty();
  Type({Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_A});
  EXPECT_TRUE(Files().empty());
  EXPECT_GT(TreeTopLevelRows(), 0);
  std::vector<uint16_t> order, expected;
  for (const auto& tp : window->Database().Transponders()) order.push_back(tp.TpID());
  for (const auto& tp : normalised.Transponders()) expected.push_back(tp.TpID());
  EXPECT_EQ(order, expected);
}

TEST_F(DevKeyFilterTest, KeysTypedIntoAnEditDialogLeaveTheDataUnderItAlone) {
  window->Database() = BuildDatabase(2, 6, 8, /*shuffle=*/true);
  window->RebuildTree();
  const std::vector<uint16_t> before = TransponderOrder();
  SelectTreeItem("All Prog");
  SelectRows({0});
  const ProgramRecord edited = window->Database().TvPrograms().front();
  // The answer has to be in place before the command runs, because the dialog is opened and closed
  // inside RunCommand(). Both sequences are tried, as one would reorder the data and the other
  // would write files.
  DialogAnswer<ProgramDialog> answer(*window, [](ProgramDialog& dialog) {
    TypeInto(dialog, {Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_A});
    TypeInto(dialog, {Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_T});
    dialog.accept();
  });
  window->RunCommand(kCmdEdit);
  ASSERT_TRUE(answer.Opened());
  EXPECT_EQ(TransponderOrder(), before);  // not normalised behind the dialog
  EXPECT_TRUE(Files().empty());
  // OK still writes to the right record: the first program keeps the transponder and satellite it
  // had before the edit.
  EXPECT_EQ(window->Database().TvPrograms().front().TpID(), edited.TpID());
  EXPECT_EQ(window->Database().TvPrograms().front().SatID(), edited.SatID());
}

TEST_F(DevKeyFilterTest, KeysOfOtherWindowsDoNotCount) {
  QLineEdit elsewhere;  // a top-level window of its own, active instead of the main window
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  TypeInto(elsewhere, {Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_T});
  // Nor the main window's own while it is not the active one.
  Type({Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_T});
  EXPECT_TRUE(Files().empty());
  // The text shows that the keys did arrive in the other window, so the missing files are not due
  // to lost events.
  EXPECT_EQ(elsewhere.text().toStdString(), "qwjt");
}

// Only the flag is set and no transfer is started. The whole sequence is typed while it is set,
// and clearing it afterwards must not bring a delayed export.
TEST_F(DevKeyFilterTest, NoExportWhileATransferRuns) {
  window->SetTransferring(true);
  Type({Qt::Key_End, Qt::Key_Q, Qt::Key_W, Qt::Key_J, Qt::Key_T});
  window->SetTransferring(false);
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace tivane::testing
