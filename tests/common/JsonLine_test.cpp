// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/JsonLine.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(JsonLine, WritesOneLineAndReadsItBack) {
  // The byte 0xFF is not valid UTF-8 and is written as U+FFFD (EF BF BD), so the member bad cannot
  // come back as it was and is not compared below. Valid UTF-8 such as C3 B6 passes through
  // unescaped.
  const std::string line = JsonLineWriter()
                               .Text("name", "Das \"Erste\"\\\n\tK\xC3\xB6ln")
                               .Text("bad", "a\xFF" "b")
                               .Number("bytes", -785252)
                               .Flag("verified", true)
                               .Line();
  EXPECT_EQ(line,
            "{\"name\":\"Das \\\"Erste\\\"\\\\\\n\\tK\xC3\xB6ln\",\"bad\":\"a\xEF\xBF\xBD" "b\","
            "\"bytes\":-785252,\"verified\":true}\n");
  const auto members = ParseJsonLine(line);
  ASSERT_TRUE(members);
  EXPECT_EQ(std::get<std::string>(members->at("name")), "Das \"Erste\"\\\n\tK\xC3\xB6ln");
  EXPECT_EQ(std::get<int64_t>(members->at("bytes")), -785252);
  EXPECT_TRUE(std::get<bool>(members->at("verified")));
}

TEST(JsonLine, ReadsFlatObjectsOnly) {
  // Numbers must fit int64_t: its largest value is read, and one more is refused instead of
  // wrapping. Half a surrogate pair, a raw line break in a string and a line cut off in the middle
  // are refused as well.
  const std::pair<const char*, bool> cases[] = {
      {"{}", true},
      {"  { \"a\" : 1 , \"b\" : null }  ", true},
      {"{\"a\":\"\\u00e9\\ud83d\\ude00\\/\"}", true},
      {"{\"a\":9223372036854775807,\"b\":-9223372036854775808}", true},
      {"{\"a\":9223372036854775808}", false},
      {"{\"a\":1.5}", false},
      {"{\"a\":01}", false},
      {"{\"a\":-}", false},
      {"{\"a\":[1]}", false},
      {"{\"a\":{}}", false},
      {"{\"a\":1,}", false},
      {"{\"a\" 1}", false},
      {"{\"a\":\"\\ud83d\"}", false},
      {"{\"a\":\"\\x\"}", false},
      {"{\"a\":\"line\nbreak\"}", false},
      {"{\"a\":\"\xFF\"}", false},
      {"{\"a\":tru}", false},
      {"{\"a\":1} x", false},
      {"{\"time\":\"2026-12", false},
      {"", false},
  };
  for (const auto& [line, flat] : cases) EXPECT_EQ(ParseJsonLine(line).has_value(), flat) << line;
  // The surrogates d83d and de00 join to 0x10000 + (0x3d << 10) + 0x200 = U+1F600, which takes
  // four bytes in UTF-8.
  EXPECT_EQ(std::get<std::string>(ParseJsonLine("{\"a\":\"\\u00e9\\ud83d\\ude00\\/\"}")->at("a")),
            "\xC3\xA9\xF0\x9F\x98\x80/");
}

}  // namespace
}  // namespace tivane
