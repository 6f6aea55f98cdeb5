// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/DvbText.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// Checks the conversion of channel names between outside encodings, the receiver's bytes and
// UTF-8. A stored name may begin with a table byte that selects its character set, such as 0x05
// for ISO 8859-9; without one it is read as Latin-1. Import picks a set that fits the name,
// display decodes through the table byte, and editing must stay within the set the name already
// has.
TEST(DvbText, OutsideNamesBecomeReceiverNames) {
  struct Case {
    const char* what;
    std::string raw;
    const char* encoding;  // nullptr: detect
    std::string bytes;
    // Counts characters that no set could hold. Bytes already broken in the UTF-8 input become "?"
    // without being counted, as the forced UTF-8 case shows.
    int replaced;
  };
  const Case cases[] = {
      {"plain ASCII", "Das Erste HD", nullptr, "Das Erste HD", 0},
      {"UTF-8 that fits Latin-1", "WDR HD K\xc3\xb6ln", nullptr, "WDR HD K\xf6ln", 0},
      {"UTF-8 Turkish", "\xc5\x9eOW TV", nullptr, "\x05\xdeOW TV", 0},
      {"UTF-8 Cyrillic", "\xd0\x9f\xd0\xb5\xd1\x80\xd0\xb2\xd1\x8b\xd0\xb9", nullptr,
       "\x01\xbf\xd5\xe0\xd2\xeb\xd9", 0},
      {"UTF-8 euro sign", "\xe2\x82\xac TV", nullptr, "\x0b\xa4 TV", 0},
      {"UTF-8 that fits nowhere", "\xe2\x84\xa2 HD", nullptr, "? HD", 1},
      {"a table byte keeps the name", "\x05KANAL D", nullptr, "\x05KANAL D", 0},
      {"CP1252 bytes are kept", "SAT.1 Gold \xd6sterreich", nullptr, "SAT.1 Gold \xd6sterreich", 0},
      {"broken UTF-8 is kept as bytes", "K\xc3(ln", nullptr, "K\xc3(ln", 0},
      {"forced UTF-8 replaces broken bytes", "K\xc3(ln", "utf-8", "K?(ln", 0},
      {"Windows-1252 euro", "\x80 TV", "cp1252", "\x0b\xa4 TV", 0},
      {"an ISO 8859 part gets its table byte", "\xdeOW TV", "iso-8859-9", "\x05\xdeOW TV", 0},
      {"ASCII needs no table byte", "TRT 1", "iso-8859-9", "TRT 1", 0},
      {"Latin-1 keeps every byte", "\xc3\xb6", "latin1", "\xc3\xb6", 0},
  };
  for (const Case& c : cases) {
    // The result is dereferenced unchecked, so each encoding named in the table must be one that
    // ParseNameEncoding knows.
    const NameEncodingChoice choice =
        c.encoding ? *ParseNameEncoding(c.encoding) : NameEncodingChoice{};
    const ReceiverName name = ToReceiverName(c.raw, choice);
    EXPECT_EQ(name.bytes, c.bytes) << c.what;
    EXPECT_EQ(name.replaced, c.replaced) << c.what;
  }
}

TEST(DvbText, NamesAreShownThroughTheirTableByte) {
  // The 0x1f literal is split because a hex escape takes in every hex digit that follows, and A, B
  // and C are hex digits.
  const std::pair<std::string, std::string> cases[] = {
      {"\x05\xdeOW TV", "\xc5\x9eOW TV"},    // 8859-9: "ŞOW TV"
      {"\xdeOW TV", "\xc3\x9eOW TV"},        // no table byte: Latin-1 "ÞOW TV"
      {"\x01\xbf\xd5", "\xd0\x9f\xd0\xb5"},  // 8859-5
      {"\x1f"
       "ABC",
       "ABC"},  // a table this program does not know
      {"", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(DvbNameToUtf8(name), shown) << name;
}

TEST(DvbText, EditedTextIsWrittenInTheNamesCharacterSet) {
  EXPECT_EQ(Utf8ToDvbName("\xc5\x9eOW TV", 0x05), std::optional<std::string>("\x05\xdeOW TV"));
  EXPECT_EQ(Utf8ToDvbName("K\xc3\xb6ln", 0), std::optional<std::string>("K\xf6ln"));
  // A character the set cannot hold is refused, never changed.
  EXPECT_EQ(Utf8ToDvbName("\xc5\x9eOW", 0), std::nullopt);
  // This Cyrillic letter is valid UTF-8 but has no place in ISO 8859-9.
  EXPECT_EQ(Utf8ToDvbName("\xd0\x9f", 0x05), std::nullopt);
  // 0xC3 must be followed by a continuation byte, and "(" is not one, so the text is refused
  // instead of getting a "?" as on import.
  EXPECT_EQ(Utf8ToDvbName("K\xc3(", 0), std::nullopt);
  // Even plain ASCII is refused when the table byte is unknown.
  EXPECT_EQ(Utf8ToDvbName("A", 0x1f), std::nullopt);
}

TEST(DvbText, EncodingNames) {
  EXPECT_EQ(ParseNameEncoding("UTF-8")->encoding, NameEncoding::Utf8);
  EXPECT_EQ(ParseNameEncoding("latin1")->encoding, NameEncoding::Latin1);
  EXPECT_EQ(ParseNameEncoding("ISO-8859-1")->encoding, NameEncoding::Latin1);
  EXPECT_EQ(ParseNameEncoding("windows-1252")->encoding, NameEncoding::Windows1252);
  EXPECT_EQ(ParseNameEncoding("iso-8859-15")->part, 15);
  // ISO 8859 has no part 12, so a well-formed number alone is not enough.
  for (const char* unknown : {"", "iso-8859-12", "iso-8859-", "iso-8859-x", "koi8-r"}) {
    EXPECT_FALSE(ParseNameEncoding(unknown).has_value()) << unknown;
  }
}

}  // namespace
}  // namespace tivane
