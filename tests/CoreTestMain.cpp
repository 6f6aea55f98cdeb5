// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the core tests. Saves, conversions and transfers keep backups and recovery
// copies in the person's data folders: every run gets folders of its own instead, removed at
// the end, and the programs a test starts inherit them. A test that wants other folders sets
// them itself.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempFolder.h"

int main(int argc, char** argv) {
  const tivane::testing::TempFolder home;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    setenv(name, home.File(name).c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
