// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HtmlChannelList.h"

#include <gtest/gtest.h>

#include "support/SheetFixture.h"

namespace tivane {
namespace {

// Builds the sheet from the fixture database and checks the finished page as one string. Title and
// names must arrive with their markup characters turned into entities, and the line under the
// title must carry the date and the counts.
TEST(HtmlChannelList, OneSelfContainedPageWithEveryNameEscaped) {
  const std::string html =
      ChannelListHtml(BuildChannelSheet(testing::SheetDatabase()), {"my <list>.DBM", "2026-12-26"});
  EXPECT_NE(html.find("<h1>my &lt;list&gt;.DBM</h1>"), std::string::npos);
  EXPECT_NE(html.find("2026-12-26 &middot; 2 satellites, 3 transponders, 4 TV programs, 1 radio"),
            std::string::npos);
  EXPECT_NE(html.find("<td>=RTL &amp; Co</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>Hotbird &lt;13E&gt;</td>"), std::string::npos);
  EXPECT_NE(html.find("<h2>TV programs (4)</h2>"), std::string::npos);
  EXPECT_NE(html.find("<h2>Radio programs (1)</h2>"), std::string::npos);
  EXPECT_NE(html.find("page-break-before:always"), std::string::npos);
  // Any of these markers would tie the page to another file or address, so it must contain none of
  // them.
  for (const char* outside : {"<script", "src=", "href=", "<link"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(HtmlChannelList, ControlBytesAreLeftOut) {
  // The literal is split because a hex escape takes every hex digit that follows it: unsplit, the
  // letter b would join \x1b. The bytes 0x01 and 0x1b vanish, while the tab survives as a
  // reference.
  EXPECT_EQ(EscapeHtml(std::string("a\x01\x1b" "b\"c\td")), "ab&quot;c&#9;d");
}

}  // namespace
}  // namespace tivane
