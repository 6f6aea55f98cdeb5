// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MakeDefaultPassword.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tivane {
namespace {

// Tests the password check for the default export, which compares with a built-in word unless an
// environment variable replaces it. The variable is cleared before and after each test, so neither
// the caller's environment nor an earlier test changes the result.
class MakeDefaultPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override { unsetenv(kMakeDefaultPasswordVariable); }
  void TearDown() override { unsetenv(kMakeDefaultPasswordVariable); }
};

TEST_F(MakeDefaultPasswordTest, DefaultIsVestaComparedExactly) {
  EXPECT_EQ(MakeDefaultPassword(), "vesta");
  EXPECT_TRUE(IsMakeDefaultPassword("vesta"));
  // Case, a trailing space, a missing letter and an extra letter each matter.
  const char* refused[] = {"Vesta", "vestA", "", "vesta ", "vest", "vestaa"};
  for (const char* entered : refused) EXPECT_FALSE(IsMakeDefaultPassword(entered)) << entered;
}

TEST_F(MakeDefaultPasswordTest, EnvironmentReplacesTheDefault) {
  setenv(kMakeDefaultPasswordVariable, "s3cret", 1);
  EXPECT_TRUE(IsMakeDefaultPassword("s3cret"));
  EXPECT_FALSE(IsMakeDefaultPassword("vesta"));
}

TEST_F(MakeDefaultPasswordTest, EmptyEnvironmentValueKeepsTheDefault) {
  setenv(kMakeDefaultPasswordVariable, "", 1);
  EXPECT_TRUE(IsMakeDefaultPassword("vesta"));
  // An empty variable counts as unset, so it does not make an empty entry match.
  EXPECT_FALSE(IsMakeDefaultPassword(""));
}

}  // namespace
}  // namespace tivane
