// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the GUI tests: one EditorApp (the editor's QApplication) on the
// offscreen platform for every test.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/EditorApp.h"

int main(int argc, char** argv) {
  // The build names a configured offscreen screen for the runs at other scales.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Windows keep recovery copies, backups and settings: in folders of this run alone, never in
  // the person's own nor left for the next run. A test that runs this program as a child passes
  // its own folders on (TIVANE_KEEP_XDG).
  QTemporaryDir home;
  if (qEnvironmentVariableIsEmpty("TIVANE_KEEP_XDG")) {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
      qputenv(name, (home.path() + '/' + name).toLocal8Bit());
    }
  }
  tivane::EditorApp application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
