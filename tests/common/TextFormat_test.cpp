// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFormat.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(TextFormat, FillsTheFormat) {
  EXPECT_EQ(FormatText("parse file %s error.", "/a/b.sdx"), "parse file /a/b.sdx error.");
  EXPECT_EQ(FormatText("%d records", 42), "42 records");
  EXPECT_EQ(FormatText("%s", ""), "");
  // At 5000 characters, the name would be cut by a small fixed buffer, and the closing bracket
  // would be lost with it.
  const std::string longName(5000, 'x');
  EXPECT_EQ(FormatText("[%s]", longName.c_str()), "[" + longName + "]");
}

}  // namespace
}  // namespace tivane
