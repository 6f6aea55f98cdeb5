// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <gtest/gtest.h>

#include <string>

namespace tivane {
namespace {

// A text the core hands over whole is shown as it is when it has no translation: UTF-8 where its
// bytes are UTF-8 (translated formats, file paths), Latin-1 where not (record names).
TEST(Translation, ATextWithoutTranslationReadsAsUtf8OrElseLatin1ByteByByte) {
  const struct {
    std::string bytes;
    const char16_t* shown;
  } cases[] = {
      {"Sel one item first.", u"Sel one item first."},
      {"Gr\xC3\xBC\xC3\x9F Gott", u"Grüß Gott"},
      {"Caf\xE9 Ol\xE9", u"Café Olé"},
      {"\xC3\xBC in /tmp/\xE9t\xE9.DBM", u"ü in /tmp/été.DBM"},
      {"\xE2\x82\xAC and \xE2\x82", u"€ and â\u0082"},  // a sequence cut short
      {"\xC0\xAF", u"À¯"},                               // an overlong form is no UTF-8
      {"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tr(std::string_view(c.bytes)), QString::fromUtf16(c.shown)) << c.bytes;
  }
}

}  // namespace
}  // namespace tivane
