// SPDX-License-Identifier: GPL-3.0-or-later
// The real channel lists beside the repository (../shared/realdata), which tests may read but the
// repository never holds. A checkout without them skips the tests that need them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tivane::testing {

inline std::string RealDataPath(const std::string& name) {
  return std::string(TIVANE_SHARED_DIR) + "/realdata/" + name;
}

// A fixture whose tests skip, with a message, when the real lists are absent.
class RealDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(RealDataPath(""))) {
      GTEST_SKIP() << "no real lists in " << RealDataPath("");
    }
  }
};

}  // namespace tivane::testing
