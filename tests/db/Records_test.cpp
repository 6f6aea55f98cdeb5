// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "db/ProgramRecord.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::PatternRecord;

// Writes the record one byte into a buffer that is two bytes larger than it, so a guard byte of
// 0xCC remains on each side. The offset of one also means that CopyTo and FromBytes may not rely
// on an aligned address.
template <typename Record>
void ExpectBufferRoundTrip() {
  const Record original = PatternRecord<Record>(3);
  std::array<uint8_t, Record::kSize + 2> buffer;
  buffer.fill(0xCC);
  original.CopyTo(buffer.data() + 1);
  EXPECT_EQ(buffer.front(), 0xCC);  // nothing written before or after the record
  EXPECT_EQ(buffer.back(), 0xCC);
  EXPECT_EQ(Record::FromBytes(buffer.data() + 1), original);
}

TEST(Records, BufferRoundTripsAreByteExact) {
  ExpectBufferRoundTrip<SatelliteRecord>();
  ExpectBufferRoundTrip<TransponderRecord>();
  ExpectBufferRoundTrip<ProgramRecord>();
}

TEST(Records, SettersTouchOnlyTheirBytes) {
  SatelliteRecord sat = PatternRecord<SatelliteRecord>(9);
  const SatelliteRecord before = sat;
  // -2 in 16 bits is 0xFFFE, stored low byte first: FE in byte 2 and FF in byte 3. The oscillator
  // value 0x11223344 likewise starts with 44 in byte 40 and ends with 11 in byte 43.
  sat.SetAngle(-2);
  sat.SetLNBFreqHigh(0x11223344);
  sat.SetTone22k(2);
  const auto& b = sat.Bytes();
  EXPECT_EQ(b[2], 0xFE);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(b[40], 0x44);
  EXPECT_EQ(b[43], 0x11);
  EXPECT_EQ(sat.Angle(), -2);
  for (size_t i = 0; i < SatelliteRecord::kSize; ++i) {
    // Skips the bytes the three setters may change. Byte 45 also holds flag bits that do not
    // belong to Tone22k, so it is skipped here as a whole and checked bit by bit below.
    if ((i >= 2 && i <= 3) || (i >= 40 && i <= 43) || i == 45) continue;
    EXPECT_EQ(b[i], before.Bytes()[i]) << "byte " << i;
  }
  // Tone22k is bits 12-13 of SatFlags: every other flag bit stays.
  EXPECT_EQ(sat.SatFlags() & ~(3u << 12), before.SatFlags() & ~(3u << 12));
  EXPECT_EQ(sat.Tone22k(), 2u);
}

// Multi-byte fields are stored low byte first: TpID 0x0102 puts 02 in byte 4 and 01 in byte 5. The
// byte positions are fixed by the receiver's format, so a failure here means the records no longer
// match it.
TEST(Records, FieldOffsetsMatchTheReceiverLayout) {
  TransponderRecord tp;
  tp.SetTpID(0x0102);
  tp.SetFreq(0x0A0B0C0D);
  tp.SetPolarisation(3);
  EXPECT_EQ(tp.Bytes()[4], 0x02);
  EXPECT_EQ(tp.Bytes()[5], 0x01);
  EXPECT_EQ(tp.Bytes()[12], 0x0D);
  EXPECT_EQ(tp.Bytes()[2], 0x03);

  ProgramRecord p;
  p.SetSatID(7);
  p.SetVideoType(2);
  p.SetRadio(1);
  p.SetProgName("X");
  EXPECT_EQ(p.Bytes()[26], 7);
  // Video type 2 from bit 7 up is 256 and the radio flag in bit 5 is 32, together 288. Comparing
  // the whole word also requires a fresh record to start with all its flags clear.
  EXPECT_EQ(p.ProgFlags(), (2u << 7) | (1u << 5));
  EXPECT_EQ(p.Bytes()[40], 'X');
}

TEST(Records, NamesAreCutToTheirFieldAndZeroFilled) {
  SatelliteRecord sat = PatternRecord<SatelliteRecord>(1);
  // The name field is bytes 4 to 35. Of 40 characters 31 are kept, byte 35 is left as the closing
  // zero, and byte 36, which belongs to the next field, must not change.
  sat.SetName(std::string(40, 'A'));
  EXPECT_EQ(sat.Name(), std::string(31, 'A'));
  EXPECT_EQ(sat.Bytes()[35], 0);
  EXPECT_EQ(sat.Bytes()[36], PatternRecord<SatelliteRecord>(1).Bytes()[36]);

  // The short name fills bytes 4 and 5; everything from 6 to 35 must be zeroed, or letters of the
  // longer name would remain behind it.
  sat.SetName("AB");
  for (size_t i = 6; i < 36; ++i) EXPECT_EQ(sat.Bytes()[i], 0) << i;

  // The program name field is 64 bytes from byte 40 to 103, so at most 63 characters fit before
  // the closing zero.
  ProgramRecord p;
  p.SetProgName(std::string(70, 'z'));
  EXPECT_EQ(p.ProgName().size(), 63u);
  EXPECT_EQ(p.Bytes()[103], 0);
}

// All 32 bytes are filled, with no zero among them. The reader has to stop at the end of the
// field, giving 32 characters, one more than SetName would store.
TEST(Records, FieldWithoutNulReadsToItsEnd) {
  SatelliteRecord sat;
  for (size_t i = 4; i < 36; ++i) sat.Bytes()[i] = 'N';
  EXPECT_EQ(sat.Name(), std::string(32, 'N'));
}

TEST(Records, NewRecordDefaults) {
  const SatelliteRecord sat = SatelliteRecord::NewDefault(4);
  EXPECT_EQ(sat.SatID(), 4);
  EXPECT_EQ(sat.Name(), "UNDEFINED");
  EXPECT_EQ(sat.LNBFreqLow(), 9750u);
  EXPECT_EQ(sat.LNBFreqHigh(), 10600u);
  EXPECT_EQ(sat.SatFlags(), 1u << 9);
  EXPECT_EQ(sat.Spare(), 0);

  // The argument order differs between the two types: a transponder takes the satellite and then
  // its own TpID, a program the TpID and then the satellite. Both are plain numbers, so a swap
  // would compile.
  const TransponderRecord tp = TransponderRecord::NewDefault(4, 17);
  TransponderRecord expectedTp;
  expectedTp.Bytes()[0] = 0xFF;
  expectedTp.Bytes()[1] = 4;
  expectedTp.Bytes()[4] = 17;
  EXPECT_EQ(tp, expectedTp);

  const ProgramRecord p = ProgramRecord::NewDefault(17, 4);
  EXPECT_EQ(p.TpID(), 17);
  EXPECT_EQ(p.SatID(), 4);
  EXPECT_EQ(p.AC3Pid(), 0x1FFD);
  EXPECT_EQ(p.ProgName(), "UNDEFINED");
  EXPECT_EQ(p.ProgFlags(), 0u);
}

TEST(Records, DefaultOscillatorsByLnbType) {
  const struct {
    LnbType type;
    bool given;
    uint32_t low, high;
  } cases[] = {
      {LnbType::CBand, true, 5150, 0},
      {LnbType::Universal, true, 9750, 10600},
      {LnbType::User, true, 5150, 5750},
      {LnbType::Unicable, false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<Oscillators> f = DefaultOscillators(c.type);
    ASSERT_EQ(f.has_value(), c.given) << static_cast<int>(c.type);
    // A type without default oscillators returns an empty optional, which must not be
    // dereferenced.
    if (!f) continue;
    EXPECT_EQ(f->low, c.low);
    EXPECT_EQ(f->high, c.high);
  }
}

// Name bytes as stored (up to 64) against the prefix and text the program dialog edits.
TEST(Records, ProgramNameWithPrefix) {
  // A first byte below 0x20 or from 0x80 up is split off as the prefix; any other first byte
  // belongs to the text and the prefix is 0. The "\0hidden" case gives its length because a zero
  // would otherwise end the string at once.
  const struct {
    std::string stored;
    uint8_t prefix;
    std::string text;
  } cases[] = {
      {"Das Erste", 0, "Das Erste"},
      {"\x05ZDF", 0x05, "ZDF"},
      {"\x1F", 0x1F, ""},
      {"\xC9"
       "cole",
       0xC9, "cole"},  // a first byte from 0x80 up counts as a prefix too
      {std::string("\0hidden", 7), 0, "hidden"},
  };
  for (const auto& c : cases) {
    ProgramRecord r;
    // The bytes are copied in directly rather than through a setter, so that a leading zero can be
    // placed and only the reading side is tested.
    std::copy(c.stored.begin(), c.stored.end(), r.Bytes().begin() + ProgramRecord::kNameOffset);
    const PrefixedName name = r.ProgNameWithPrefix();
    EXPECT_EQ(name.prefix, c.prefix) << c.text;
    EXPECT_EQ(name.text, c.text);
  }

  ProgramRecord r = PatternRecord<ProgramRecord>(5);
  // The prefix takes one of the 63 usable bytes, so 62 of the 80 letters are kept and the byte at
  // offset 63 is the closing zero.
  r.SetProgNameWithPrefix({0x05, std::string(80, 'x')});
  EXPECT_EQ(r.Bytes()[ProgramRecord::kNameOffset], 0x05);
  EXPECT_EQ(r.ProgName(), "\x05" + std::string(62, 'x'));
  EXPECT_EQ(r.Bytes()[ProgramRecord::kNameOffset + 63], 0);
  // Prefix 0 writes no byte at all, so the text starts at the front of the field. Offset 4 held an
  // x from the long name and must have been cleared.
  r.SetProgNameWithPrefix({0, "ARD"});
  EXPECT_EQ(r.ProgName(), "ARD");
  EXPECT_EQ(r.Bytes()[ProgramRecord::kNameOffset + 4], 0);
}

TEST(Records, ListKindFollowsTheRadioFlag) {
  ProgramRecord r = PatternRecord<ProgramRecord>(1);
  // Keeps every flag except bit 5, the radio flag, to show at the end that switching the list kind
  // back and forth altered nothing else.
  const uint32_t others = r.ProgFlags() & ~(1u << 5);
  r.SetListKind(ProgramListKind::Radio);
  EXPECT_EQ(r.Radio(), 1u);
  EXPECT_EQ(r.ListKind(), ProgramListKind::Radio);
  r.SetListKind(ProgramListKind::Tv);
  EXPECT_EQ(r.Radio(), 0u);
  EXPECT_EQ(r.ListKind(), ProgramListKind::Tv);
  EXPECT_EQ(r.ProgFlags(), others);
}

}  // namespace
}  // namespace tivane
