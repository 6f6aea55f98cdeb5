// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmTemplate.h"

#include <gtest/gtest.h>

#include "db/ByteOrder.h"
#include "files/DbmLayout.h"
#include "support/DbmBuilder.h"

namespace tivane {
namespace {

using testing::AsFileBytes;
using testing::DbmBuilder;

// Checks a template file made of a 6-byte header, 785252 bytes of fixed tables, optional extra
// data and an optional tail. The header stores a checksum and a data length, and that length
// decides which bytes the checksum covers. The tests build files in memory, alter one trait and
// see whether the file is accepted and its checksum holds; Seal brings the header back in line
// with the data.
TEST(DbmChecksum, SumOfBytesPlus0x55Modulo65536) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(DbmChecksum(abc, 3), 0x017B);
  EXPECT_EQ(DbmChecksum(abc, 0), 0x55);
  const std::vector<uint8_t> ff(300, 0xFF);
  // 300 * 255 + 85 is 76585, which no longer fits in 16 bits, so the expected result wraps to
  // 11049.
  EXPECT_EQ(DbmChecksum(ff.data(), ff.size()), (300 * 0xFF + 0x55) % 65536);
}

TEST(DbmTemplate, BlankTemplateIsTheFixedTablesOnly) {
  const DbmTemplate blank = DbmTemplate::Blank();
  ASSERT_EQ(blank.Bytes().size(), 6u + 785252u);
  EXPECT_EQ(blank.DataLength(), 785252u);
  EXPECT_EQ(blank.FileChecksum(), 0x55);
  EXPECT_TRUE(blank.ChecksumMatches());
  for (size_t i = 6; i < blank.Bytes().size(); ++i) ASSERT_EQ(blank.Bytes()[i], 0) << i;
}

TEST(DbmTemplate, AcceptsOnlyFilesThatHoldTheTables) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
  };
  std::vector<uint8_t> oneShort = DbmBuilder().Build();
  oneShort.pop_back();
  // Both the real size and DataLength must cover the tables, and DataLength may not reach past the
  // end of the file. With a two-byte tail 785253 passes, because that byte exists; without the
  // tail it fails.
  const Case cases[] = {
      {"exactly the tables", DbmBuilder().Build(), true},
      {"extra data", DbmBuilder(100).Build(), true},
      {"a tail", DbmBuilder().Tail(std::vector<uint8_t>(9, 1)).Build(), true},
      {"DataLength below the tables", DbmBuilder(10).DataLength(785251).Build(), false},
      {"DataLength beyond the file", DbmBuilder().DataLength(785253).Build(), false},
      {"DataLength takes part of a tail", DbmBuilder().Tail({1, 2}).DataLength(785253).Build(),
       true},
      {"one byte short of the tables", oneShort, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(IsDbmFile(c.bytes.data(), c.bytes.size(), &why), c.accepted);
    EXPECT_EQ(why.empty(), c.accepted);
    EXPECT_EQ(DbmTemplate::FromBytes(AsFileBytes(c.bytes)).has_value(), c.accepted);
  }
}

TEST(DbmTemplate, ChecksumCoversExactlyTheDataRegion) {
  std::vector<uint8_t> bytes = DbmBuilder(4).Tail({9, 9, 9}).Build();
  std::optional<DbmTemplate> t = DbmTemplate::FromBytes(AsFileBytes(bytes));
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->ChecksumMatches());
  bytes.back() = 1;  // the tail does not count
  EXPECT_TRUE(DbmTemplate::FromBytes(AsFileBytes(bytes))->ChecksumMatches());
  // This is the last of the four extra bytes, directly before the three-byte tail.
  bytes[6 + 785252 + 3] = 1;  // the extra data does
  EXPECT_FALSE(DbmTemplate::FromBytes(AsFileBytes(bytes))->ChecksumMatches());
}

TEST(DbmTemplate, SealStoresChecksumAndLength) {
  std::optional<DbmTemplate> t = DbmTemplate::FromBytes(AsFileBytes(DbmBuilder().Build(false)));
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->ChecksumMatches());
  t->Data()[100] = 7;
  // The 7 is the only nonzero data byte, so sealing has to store 0x55 + 7 = 0x5C.
  t->Seal();
  EXPECT_TRUE(t->ChecksumMatches());
  EXPECT_EQ(t->FileChecksum(), 0x55 + 7);
  EXPECT_EQ(t->DataLength(), 785252u);
}

}  // namespace
}  // namespace tivane
