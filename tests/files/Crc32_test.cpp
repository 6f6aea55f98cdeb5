// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace tivane {
namespace {

// Checks the CRC against known answers, its lookup table and its use in steps; text is passed on
// as raw bytes.
uint32_t CrcOf(const std::string& text) {
  return Crc32Mpeg2(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(Crc32, CheckValueOfTheNineDigits) { EXPECT_EQ(CrcOf("123456789"), 0x0376E6E7u); }

TEST(Crc32, NoDataLeavesTheInitialValue) { EXPECT_EQ(CrcOf(""), 0xFFFFFFFFu); }

TEST(Crc32, TableEntriesFollowThePolynomial) {
  const auto& table = Crc32Mpeg2Table();
  EXPECT_EQ(table[0], 0u);
  EXPECT_EQ(table[1], kCrc32Mpeg2Polynomial);
  EXPECT_EQ(table[128], 0x690CE0EEu);
  EXPECT_EQ(table[255], 0xB1F740B4u);
}

TEST(Crc32, ContinuesFromAPreviousResult) {
  const std::string text = "123456789";
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // The CRC of the first four bytes is the start value for the other five, and must lead to the
  // result of one pass over all nine.
  EXPECT_EQ(Crc32Mpeg2(bytes + 4, 5, Crc32Mpeg2(bytes, 4)), 0x0376E6E7u);
}

}  // namespace
}  // namespace tivane
