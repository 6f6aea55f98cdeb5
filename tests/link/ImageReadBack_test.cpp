// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ImageReadBack.h"

#include <gtest/gtest.h>

#include "files/DatabaseImage.h"
#include "support/DatabaseBuilder.h"
#include "link/TransferImage.h"

namespace tivane::link {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// 2 satellites, 2 transponders, 2 TV and 1 radio program: the body holds the satellites at
// 0-103, the transponders at 104-159, the TV programs at 160-367 and the radio one at 368-471.
ChannelDatabase SmallList() {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "Hotbird", 130));
  db.AppendSatellite(MakeSatellite(1, "Astra", 192));
  db.AppendTransponder(MakeTransponder(0, 0, 11766000));
  db.AppendTransponder(MakeTransponder(1, 1, 12515000));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "RAI 1", 3401));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 1, "\x86" "BBC\x87 One", 6301));
  ProgramRecord radio = MakeProgram(1, 1, "Radio 2", 6302);
  radio.SetRadio(1);
  db.AppendProgram(ProgramListKind::Radio, radio);
  db.Normalize(TransponderOrder::AsListed);
  return db;
}

// The image with body byte `at` one higher, as a faulty memory would give it back.
std::vector<uint8_t> Altered(std::vector<uint8_t> image, size_t at) {
  ++image[kImageHeaderSize + at];
  return image;
}

TEST(ImageReadBack, TheSameBytesAreVerified) {
  const std::vector<uint8_t> sent = BuildTransferImage(SmallList());
  EXPECT_TRUE(CompareImages(sent, sent).same);
}

TEST(ImageReadBack, EveryChangedBodyByteFailsTheCheckAndNamesItsRecord) {
  const std::vector<uint8_t> sent = BuildTransferImage(SmallList());
  const size_t body = sent.size() - kImageHeaderSize;
  ASSERT_EQ(body, 472u);
  for (size_t at = 0; at < body; ++at) {
    SCOPED_TRACE(at);
    const ReadBackResult check = CompareImages(sent, Altered(sent, at));
    ASSERT_FALSE(check.same);
    ASSERT_FALSE(check.differences.empty());
    const char* record = at < 104   ? "satellite "
                         : at < 160 ? "transponder "
                         : at < 368 ? "TV program "
                                    : "radio program ";
    EXPECT_EQ(check.differences[0].rfind(record, 0), 0u) << check.differences[0];
  }
}

TEST(ImageReadBack, NamesTheFieldOfEachDifferenceIdentitiesIncluded) {
  const std::vector<uint8_t> sent = BuildTransferImage(SmallList());
  struct Case {
    size_t byte;
    const char* difference;
  };
  // Renumbering the read-back would hide every identity below.
  const Case cases[] = {
      {186, "TV program 1 \"RAI 1\": SatID 00 sent, 01 received"},
      {290, "TV program 2 \"\\x86BBC\\x87 One\": SatID 01 sent, 02 received"},
      {394, "radio program 1 \"Radio 2\": SatID 01 sent, 02 received"},
      {162, "TV program 1 \"RAI 1\": TpID 0000 sent, 0001 received"},
      {53, "satellite 2 \"Astra\": SatID 01 sent, 02 received"},
      {108, "transponder 1 \"11766 Hor\": TpID 0000 sent, 0001 received"},
      {0, "satellite 1 \"Hotbird\": byte 0 0xFF sent, 0x00 received"},
      // A control byte of a name shows, so that its change does too.
      {264 + 44,
       "TV program 2 \"\\x86BBC\\x87 One\": ProgName \\x86BBC\\x87 One sent, \\x86BBC\\x88 One "
       "received"},
  };
  for (const Case& c : cases) {
    const ReadBackResult check = CompareImages(sent, Altered(sent, c.byte));
    ASSERT_EQ(check.differences.size(), 1u) << c.byte << ": " << check.Report();
    EXPECT_EQ(check.differences[0], c.difference) << c.byte;
  }
}

TEST(ImageReadBack, BytesBeyondTheRecordsAndOtherCountsCountToo) {
  const std::vector<uint8_t> sent = BuildTransferImage(SmallList());
  std::vector<uint8_t> longer = sent;
  longer.push_back(0);
  EXPECT_EQ(CompareImages(sent, longer).Report(),
            "The receiver does not hold what was sent:\nbody: 472 bytes sent, 473 received");

  std::vector<uint8_t> fewer = sent;
  fewer[22] = 0;  // RadioCount: the radio program's bytes follow the records unread
  EXPECT_EQ(CompareImages(sent, fewer).differences,
            std::vector<std::string>{"radio programs: 1 sent, 0 received"});
}

}  // namespace
}  // namespace tivane::link
