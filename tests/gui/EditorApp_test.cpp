#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "app/EditorApp.h"

namespace tivane {
namespace {

TEST(EditorApp, OpensTheWindowAndEndsWhenItCloses) {
  QString title;
  QTimer::singleShot(0, [&title] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<QMainWindow*>(w)) {
        title = window->windowTitle();
        window->close();
      }
    }
  });
  EXPECT_EQ(EditorApp::Run(*qApp), 0);
  EXPECT_EQ(title, "Tivane_1.0.8");
}

}  // namespace
}  // namespace tivane
