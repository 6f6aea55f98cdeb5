// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tivane {
namespace {

// One object writes and a second one on the same path reads, so the values have to come from the
// file and not from memory.
TEST(EditorSettings, SurviveARestartInTheirFile) {
  QTemporaryDir folder;
  const QString file = folder.filePath("tivane.ini");
  {
    EditorSettings settings(file);
    settings.SetLastFolder("open", "/lists");
    settings.SetComPort("/dev/ttyUSB0");
    settings.SetWindowGeometry("geometry");
    settings.SetSplitterState("splitter");
    settings.SetColumnWidths("programs", {40, 120, 60});
    settings.AddRecentFile("/lists/a.DBM");
    settings.Sync();
  }
  EditorSettings again(file);
  EXPECT_EQ(again.LastFolder("open"), "/lists");
  // Folders are kept per purpose: setting "open" leaves "save" empty.
  EXPECT_EQ(again.LastFolder("save"), "");
  EXPECT_EQ(again.ComPort(), "/dev/ttyUSB0");
  EXPECT_EQ(again.WindowGeometry(), QByteArray("geometry"));
  EXPECT_EQ(again.SplitterState(), QByteArray("splitter"));
  EXPECT_EQ(again.ColumnWidths("programs"), (QList<int>{40, 120, 60}));
  EXPECT_TRUE(again.ColumnWidths("satellites").isEmpty());
  EXPECT_EQ(again.RecentFiles(), QStringList{"/lists/a.DBM"});

  // Settings belong to their path, so a second file in the same folder starts empty.
  EditorSettings fresh(folder.filePath("other.ini"));
  EXPECT_TRUE(fresh.RecentFiles().isEmpty());
  EXPECT_EQ(fresh.ComPort(), "");
}

// Slashes and spaces in port names and labels must come back unchanged. Storing an empty label
// reads back just like a port that was never given one.
TEST(EditorSettings, KeepAReceiverLabelPerPortAndForgetAnEmptyOne) {
  QTemporaryDir folder;
  const QString file = folder.filePath("tivane.ini");
  {
    EditorSettings settings(file);
    settings.SetReceiverLabel("COM1", "Bench 3");
    settings.SetReceiverLabel("/dev/ttyUSB0", "Shop 4 / back room");
    settings.SetReceiverLabel("/dev/ttyUSB1", "gone soon");
    settings.SetReceiverLabel("/dev/ttyUSB1", "");
    settings.Sync();
  }
  EditorSettings again(file);
  EXPECT_EQ(again.ReceiverLabel("COM1"), "Bench 3");
  EXPECT_EQ(again.ReceiverLabel("/dev/ttyUSB0"), "Shop 4 / back room");
  EXPECT_EQ(again.ReceiverLabel("/dev/ttyUSB1"), "");
  EXPECT_EQ(again.ReceiverLabel("/dev/ttyUSB"), "");  // a path's start is not its port
  EXPECT_EQ(again.ReceiverLabel("COM2"), "");
}

// A change is written to the file by the event loop a moment later (a paint that waits is not
// held up by the write), or when the settings go.
TEST(EditorSettings, AChangeReachesTheFileSoonOrWhenTheSettingsGo) {
  QTemporaryDir folder;
  const QString file = folder.filePath("tivane.ini");
  // Opens the file anew at each call, so it sees what is on disk now; a file that does not exist
  // yet counts as not holding the text.
  const auto fileHolds = [&file](const char* text) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) && read.readAll().contains(text);
  };
  {
    EditorSettings settings(file);
    settings.SetComPort("/dev/ttyUSB7");
    // qWaitFor keeps the event loop running, which the delayed write depends on, and gives up
    // after three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileHolds("ttyUSB7"); }, 3000));
    // No events are processed between this change and the end of the scope, so the write has to
    // come from the destruction of the settings.
    settings.SetComPort("/dev/ttyACM2");
  }
  EXPECT_TRUE(fileHolds("ttyACM2"));
}

// The first object is gone before the second is made, and the second must not find its entry.
TEST(EditorSettings, TemporarySettingsStartEmptyEachTime) {
  {
    auto first = EditorSettings::Temporary();
    first->AddRecentFile("/a.DBM");
    EXPECT_EQ(first->RecentFiles(), QStringList{"/a.DBM"});
  }
  EXPECT_TRUE(EditorSettings::Temporary()->RecentFiles().isEmpty());
}

TEST(EditorSettings, RecentFilesNewestFirstOnceEachAtMostEight) {
  QTemporaryDir folder;
  EditorSettings settings(folder.filePath("tivane.ini"));
  // Ten names go in and eight stay, /f9 down to /f2. Adding /f5 again moves it to the front
  // instead of listing it twice, so nothing further drops off the end.
  for (int i = 0; i < 10; ++i) settings.AddRecentFile(QString("/f%1").arg(i));
  settings.AddRecentFile("/f5");
  EXPECT_EQ(settings.RecentFiles(),
            (QStringList{"/f5", "/f9", "/f8", "/f7", "/f6", "/f4", "/f3", "/f2"}));
}

}  // namespace
}  // namespace tivane
