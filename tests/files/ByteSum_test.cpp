// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ByteSum.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tivane {
namespace {

// Checks ByteSum against a plain loop that adds one byte at a time to a 32-bit start value, for
// sizes around 8 and 1024 and for three start offsets.
uint32_t Naive(const std::vector<uint8_t>& bytes, size_t from, size_t size, uint32_t sum) {
  for (size_t i = from; i < from + size; ++i) sum += bytes[i];
  return sum;
}

TEST(ByteSum, MatchesTheByteByByteSumForEveryLengthAndAlignment) {
  std::mt19937 random(7);
  std::vector<uint8_t> bytes(5000);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  for (size_t size : {0, 1, 7, 8, 9, 1023, 1024, 1025, 4096}) {
    for (size_t from : {0, 1, 3}) {
      EXPECT_EQ(ByteSum(bytes.data() + from, size, 12345), Naive(bytes, from, size, 12345))
          << size << " from " << from;
    }
  }
}

TEST(ByteSum, AllOnesDoNotOverflowTheLanesAndWrapAt2To32) {
  const std::vector<uint8_t> ff(785252, 0xFF);
  EXPECT_EQ(ByteSum(ff.data(), ff.size()), 785252u * 255u);
  // The start value equals -1 modulo 2^32, so adding 3 * 255 = 765 wraps round to 764.
  EXPECT_EQ(ByteSum(ff.data(), 3, 0xFFFFFFFFu), 3u * 255u - 1u);
}

}  // namespace
}  // namespace tivane
