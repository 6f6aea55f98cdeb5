// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameFolding.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(NameFolding, CapitalsOfTheNamesCharacterSet) {
  struct Case {
    const char* stored;
    const char* folded;
  };
  const Case cases[] = {
      {"ARD Das Erste", "ard das erste"},
      {"\xC0\xC9\xD6\xD7\xDE\xDF", "\xE0\xE9\xF6\xD7\xFE\xDF"},  // x and sharp s stay
      {"\x05"
       "ABC\xC9",
       "\x05"
       "abc\xC9"},  // another table: ASCII only
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldedName(c.stored), c.folded) << c.stored;
}

}  // namespace
}  // namespace tivane
