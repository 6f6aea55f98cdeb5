// Entry point of the GUI tests: one EditorApplication (the editor's QApplication) on the
// offscreen platform for every test.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "app/EditorApplication.h"

int main(int argc, char** argv) {
  // The build names a configured offscreen screen for the runs at other scales.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tivane::EditorApplication application(argc, argv);
  // Windows made by the tests keep their settings away from the person's own.
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
