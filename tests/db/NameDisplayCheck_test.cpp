// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameDisplayCheck.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(NameDisplayCheck, NamesTheReceiverShowsOtherwise) {
  // Each pair is a stored name and the expected reason; an empty reason means the name shows as
  // written. In the UTF-8 case the bytes C3 B6 are read one by one as ISO 8859-1, giving two
  // characters, which the message itself encodes in UTF-8 as C3 83 C2 B6.
  const std::pair<const char*, const char*> cases[] = {
      {"Das Erste", ""},
      {"", ""},
      {"SAT.1 Gold \xD6sterreich", ""},  // ISO 8859-1
      {"\x05KANAL D \xDE", ""},           // ISO 8859-9 behind its table byte
      {"WDR K\xC3\xB6ln", "the name is written in UTF-8; the receiver shows \"WDR K\xC3\x83\xC2\xB6ln\""},
      {"\x08Sport", "the character-table byte 0x08 is one the receiver does not know"},
      {"\x1FSport", "the character-table byte 0x1F is one the receiver does not know"},
      {"Caf\x80", "byte 0x80 is no character of ISO 8859-1"},
      {"\x02\xA1", "byte 0xA1 is no character of ISO 8859-6"},
      {"Tab\there", "byte 0x09 is a control character"},
      {"Del\x7F", "byte 0x7F is a control character"},
  };
  for (const auto& [name, why] : cases) EXPECT_EQ(WhyNameShowsOtherwise(name), why) << name;
}

}  // namespace
}  // namespace tivane
