// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameFolding.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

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

// Names in ISO 8859-9 (table byte 0x05): İ is 0xDD, ı 0xFD, Ş 0xDE, ş 0xFE. Each typed text
// finds each name, under a Turkish locale as under any other.
TEST(NameFolding, TurkishDottedAndDotlessIFindEachOtherWhateverTheLocale) {
  const char* const names[] = {"\x05\xDDSTANBUL", "\x05\xFDstanbul", "\x05ISTANBUL",
                               "\x05istanbul"};
  const char* const typed[] = {"istanbul", "ISTANBUL", "İstanbul", "ıstanbul", "İSTANBUL"};
  const std::locale before = std::locale::global(std::locale::classic());
  for (const char* locale : {"tr_TR.UTF-8", "C.UTF-8"}) {
    try {
      std::locale::global(std::locale(locale));
    } catch (const std::runtime_error&) {
      // Not generated on this machine: the folding must not depend on it anyway.
    }
    for (const char* name : names) {
      for (const char* text : typed) {
        EXPECT_NE(FoldedNameText(name).find(FoldedText(text)), std::u32string::npos)
            << locale << ": " << text << " in " << name;
      }
    }
  }
  std::locale::global(before);
  EXPECT_EQ(FoldedNameText("\x05\xDE\xFE"), FoldedText("şş"));
}

}  // namespace
}  // namespace tivane
