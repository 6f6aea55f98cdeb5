// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ByteList.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivane {
namespace {

// Checks the writer that appends bytes to a string as "0x..," entries, sixteen to a line. The
// caller's counter holds the entries written so far and decides where a line breaks. The break
// comes before the next entry, not after the sixteenth, so a full last line ends without one.
TEST(ByteList, SixteenEntriesPerLineAndNoBreakAtTheEnd) {
  std::vector<uint8_t> bytes(17);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 17);
  std::string out;
  int counter = 0;
  WriteByteList(out, bytes.data(), bytes.size(), counter);
  EXPECT_EQ(out,
            "0x00,0x11,0x22,0x33,0x44,0x55,0x66,0x77,0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff,"
            "\r\n0x10,");
  EXPECT_EQ(counter, 17);
}

TEST(ByteList, CounterRunsOnAcrossCalls) {
  const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::string once, inParts;
  int a = 0, b = 0;
  WriteByteList(once, bytes, 10, a);
  WriteByteList(once, bytes, 10, a);
  // Four parts of five bytes give the same twenty entries as two calls with ten, so the break must
  // fall inside the last part.
  for (int i = 0; i < 4; ++i) WriteByteList(inParts, bytes + (i % 2) * 5, 5, b);
  EXPECT_EQ(once, inParts);
  EXPECT_EQ(once.find("\r\n"), 16u * 5);
}

TEST(ByteList, ExactLinesEndWithoutBreak) {
  const std::vector<uint8_t> bytes(32, 0xAB);
  std::string out;
  int counter = 0;
  WriteByteList(out, bytes.data(), bytes.size(), counter);
  // 32 entries of 5 characters and one CRLF between the two lines make 162.
  EXPECT_EQ(out.size(), 32u * 5 + 2);
  EXPECT_EQ(out.substr(out.size() - 5), "0xab,");
}

TEST(ByteList, NothingToWrite) {
  std::string out;
  // At 16 a break is due before the next entry, but without an entry none may be written.
  int counter = 16;
  WriteByteList(out, nullptr, 0, counter);
  EXPECT_EQ(out, "");
  EXPECT_EQ(counter, 16);
}

}  // namespace
}  // namespace tivane
