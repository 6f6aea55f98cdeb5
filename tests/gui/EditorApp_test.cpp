// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QEvent>
#include <QObject>
#include <new>

#include "app/MainDialog.h"

namespace tivane {
namespace {

// Run holds the calling thread until the window is gone, so the zero-delay timer is queued first
// and fires once events are processed. The callback finds the dialog among the top-level widgets,
// copies what the test needs while it still exists, and closes it so that Run can return.
TEST(EditorApp, OpensTheWindowAndEndsWhenItCloses) {
  QString title;
  bool service = true;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<MainDialog*>(w)) {
        title = window->windowTitle();
        service = window->ServiceMode();
        window->close();
      }
    }
  });
  EXPECT_EQ(EditorApp::Run(*qApp, {"tivane"}), 0);
  EXPECT_EQ(title, "Tivane_1.0.8");
  EXPECT_FALSE(service);
}

// The message box is modal, so the test reaches it from a timer callback that runs while Run is
// still busy.
TEST(EditorApp, AFileThatCannotBeOpenedIsReportedOverTheShownWindow) {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool overTheWindow = false;
  // A repeating timer polls because the moment the box appears is not known beforehand.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No box yet: leave and look again at the next tick, 5 ms later.
    if (!box) return;
    auto* window = qobject_cast<MainDialog*>(box->parentWidget());
    text = box->text();
    icon = box->icon();
    overTheWindow = window && window->isVisible() &&
                    window->frameGeometry().contains(box->frameGeometry().center());
    // The box is answered before its parent is closed; closing the window is what lets Run return.
    box->button(QMessageBox::Ok)->click();
    if (window) window->close();
  });
  watch.start(5);
  EXPECT_EQ(EditorApp::Run(*qApp, {"tivane", "/no/such/folder/list.DBM"}), 0);
  EXPECT_EQ(text.toStdString(), "cannot open /no/such/folder/list.DBM: No such file or directory");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(overTheWindow);
}

TEST(EditorApp, ParsesServiceModeAndAFile) {
  struct Case {
    QStringList arguments;
    bool service;
    std::string file;
    // -1 means the program should start; 0 or more is the status to end with, such as 0 after
    // --help and 2 after a bad option.
    int exitStatus;
  };
  const Case cases[] = {
      {{"tivane"}, false, "", -1},
      {{"tivane", "--service"}, true, "", -1},
      {{"tivane", "some.DBM"}, false, "some.DBM", -1},
      {{"tivane", "--service", "/tmp/a b.bin"}, true, "/tmp/a b.bin", -1},
      {{"tivane", "a.DBM", "b.DBM"}, false, "", 2},
      {{"tivane", "--frobnicate"}, false, "", 2},
      {{"tivane", "--help"}, false, "", 0},
      {{"tivane", "--version"}, false, "", 0},
      {{"tivane", "-v", "some.DBM"}, false, "", 0},
  };
  for (const Case& c : cases) {
    const StartOptions options = EditorApp::ParseArguments(c.arguments);
    EXPECT_EQ(options.exitStatus, c.exitStatus) << c.arguments.join(' ').toStdString();
    // With an exit status set, the other fields are not compared, so their values in those rows
    // carry no expectation.
    if (c.exitStatus >= 0) continue;
    EXPECT_EQ(options.serviceMode, c.service) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(options.file, c.file) << c.arguments.join(' ').toStdString();
  }
}

// The word after --settings is taken as its value, so a.DBM is still the one file to open. With no
// word after it, parsing fails with status 2.
TEST(EditorApp, SettingsOptionNamesASettingsFileOfItsOwn) {
  const StartOptions options =
      EditorApp::ParseArguments({"tivane", "--settings", "/tmp/fresh.ini", "a.DBM"});
  EXPECT_EQ(options.exitStatus, -1);
  EXPECT_EQ(options.settingsFile, "/tmp/fresh.ini");
  EXPECT_EQ(options.file, "a.DBM");
  EXPECT_EQ(EditorApp::ParseArguments({"tivane"}).settingsFile, "");
  EXPECT_EQ(EditorApp::ParseArguments({"tivane", "--settings"}).exitStatus, 2);
}

// An object whose handling of one event runs out of memory.
class Hungry : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(e);
  }
};

TEST(EditorApp, AFailedAllocationIsShownInsteadOfEndingTheProgram) {
  // The cast is unchecked: the running application object must be an EditorApp.
  auto* app = static_cast<EditorApp*>(QCoreApplication::instance());
  int shown = 0;
  app->SetOutOfMemoryHandler([&shown] { ++shown; });
  Hungry hungry;
  QEvent event(QEvent::User);
  // The exception must not come out of sendEvent; the event simply counts as not handled.
  EXPECT_FALSE(QCoreApplication::sendEvent(&hungry, &event));
  EXPECT_EQ(shown, 1);
  // User + 1 does not throw, so the handler count has to stay at 1.
  QEvent other(static_cast<QEvent::Type>(QEvent::User + 1));
  QCoreApplication::sendEvent(&hungry, &other);
  EXPECT_EQ(shown, 1);
  app->SetOutOfMemoryHandler([] {});  // `shown` ends here; no later test runs out of memory
}

}  // namespace
}  // namespace tivane
