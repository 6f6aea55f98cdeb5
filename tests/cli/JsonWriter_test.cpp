// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

namespace tivane::cli {
namespace {

// Builds JSON through chained calls on a `JsonWriter` and compares the finished text exactly. The
// writer remembers which objects and arrays are open, so a chain can stop and a later statement
// can go on inside the same array, with commas and indent following from that state. The text is
// read after the outermost value is closed.
TEST(JsonWriter, NestsObjectsAndArraysWithTwoSpaceIndent) {
  JsonWriter json;
  json.BeginObject()
      .Member("file", "a.DBM")
      .Member("satellites", 2)
      .Member("checksumMatches", true)
      .Key("empty")
      .BeginArray()
      .EndArray()
      .Key("none")
      .Null()
      .Key("programs")
      .BeginArray();
  json.BeginObject().Member("index", 0).Member("name", "Das Erste").EndObject();
  json.Int(-7);
  json.EndArray().EndObject();
  EXPECT_EQ(json.Text(),
            "{\n"
            "  \"file\": \"a.DBM\",\n"
            "  \"satellites\": 2,\n"
            "  \"checksumMatches\": true,\n"
            "  \"empty\": [],\n"
            "  \"none\": null,\n"
            "  \"programs\": [\n"
            "    {\n"
            "      \"index\": 0,\n"
            "      \"name\": \"Das Erste\"\n"
            "    },\n"
            "    -7\n"
            "  ]\n"
            "}\n");
}

TEST(JsonWriter, EscapesStringsAndReplacesBytesThatAreNotUtf8) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Quotes, backslashes and control characters are escaped, including U+009B, while U+00A0 just
  // above that range passes unchanged. Invalid UTF-8 gives one U+FFFD (EF BF BD) per byte, so the
  // two bytes of the cut sequence become two. The explicit lengths matter for the string with a
  // NUL, which would otherwise end there.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {"csi \xC2\x9B nbsp \xC2\xA0", "\"csi \\u009b nbsp \xC2\xA0\""},
      {std::string("nul\0in", 6), R"("nul\u0000in")"},
      {"Z\xC3\xBC"
       "rich \xE2\x82\xAC \xF0\x9F\x93\xBA",
       "\"Z\xC3\xBC"
       "rich \xE2\x82\xAC \xF0\x9F\x93\xBA\""},
      {"Latin-1 \xFC", "\"Latin-1 \xEF\xBF\xBD\""},                  // a lone ISO-8859-1 byte
      {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},          // a sequence cut short
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong '/'
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"\xF4\x90\x80\x80",
       "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    // A new writer per case, as the text accumulates. A lone string ends without the newline that
    // follows a closed outer object.
    JsonWriter json;
    json.String(c.in);
    EXPECT_EQ(json.Text(), c.out) << c.in;
  }
}

TEST(JsonWriter, EscapesKeysLikeStrings) {
  JsonWriter json;
  // An unescaped quote in a key would end the key early and break the object.
  json.BeginObject().Member("a\"b", 1).EndObject();
  EXPECT_EQ(json.Text(), "{\n  \"a\\\"b\": 1\n}\n");
}

}  // namespace
}  // namespace tivane::cli
