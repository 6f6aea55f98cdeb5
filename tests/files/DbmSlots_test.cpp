// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmSlots.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::PatternRecord;

// Checks the conversion between the fixed-size slots of a DBM file and the editor's records, in
// both directions. Satellites need rules that depend on several fields at once, so their tests run
// through tables of input values and expected results. Transponders and programs are mostly
// copied, with changed units, masked bits and reordered flags. Not all values survive the way
// through a slot, and the round-trip tests fix what is kept and what comes back changed. The
// number passed along with a slot becomes the identity of the record.
constexpr uint32_t kEast = 0;
constexpr uint32_t kWest = 1;

TEST(DbmSatelliteSlot, OrbitalPositionGivesAngleAndDirection) {
  struct Case {
    uint16_t position;
    int16_t angle;
    uint32_t direction;
  };
  // Positions are tenths of a degree going east. Up to 1800 they are kept; above that the angle is
  // 3600 minus the position, to the west, so 1801 gives 1799. From 3600 on the angle stays 0
  // instead of turning negative.
  const Case cases[] = {{0, 0, kEast},       {192, 192, kEast}, {1800, 1800, kEast},
                        {1801, 1799, kWest}, {3599, 1, kWest},  {3600, 0, kWest},
                        {65535, 0, kWest}};
  for (const Case& c : cases) {
    SatelliteSlot slot = MakeSatelliteSlot("S", c.position);
    const SatelliteRecord r = SatelliteFromSlot(slot, 0);
    EXPECT_EQ(r.Angle(), c.angle) << c.position;
    EXPECT_EQ(r.Direction(), c.direction) << c.position;
  }
}

TEST(DbmSatelliteSlot, LnbRulesFromSlot) {
  struct Case {
    const char* name;
    uint32_t mode;
    uint16_t f1, f2;
    // The type code decides in the rows with modes 2 and 9. Codes 3 and 4 keep the frequencies and
    // give LNB type 0; codes 0 and 5 give type 1 and replace the frequencies by 9750 and 10600.
    uint8_t typeCode;
    uint32_t toneCode;
    uint32_t lnbType, tone22k, low, high;
  };
  // With mode 0 the frequencies decide. The pair 9750 and 10600 gives LNB type 1, equal values
  // give type 0, and so does a C-band value beside a zero; the other pairs give type 2. A single
  // C-band frequency also turns tone code 1 into 0.
  const Case cases[] = {
      {"d0 Ku F1=F2", 0, 9750, 9750, 1, 1, 0, 1, 9750, 9750},
      {"d0 universal pair", 0, 9750, 10600, 1, 1, 1, 1, 9750, 10600},
      {"d0 other Ku pair", 0, 10750, 11300, 1, 1, 2, 1, 10750, 11300},
      {"d0 one Ku oscillator", 0, 5150, 10600, 1, 3, 2, 3, 5150, 10600},
      {"d0 C F1=F2", 0, 5150, 5150, 1, 1, 0, 0, 5150, 5150},
      {"d0 C F2=0", 0, 5150, 0, 1, 1, 0, 0, 5150, 0},
      {"d0 C F1=0", 0, 0, 5150, 1, 1, 0, 0, 0, 5150},
      {"d0 C pair", 0, 5150, 5750, 1, 1, 2, 1, 5150, 5750},
      {"d1 F1=F2", 1, 10600, 10600, 1, 1, 0, 1, 10600, 10600},
      {"d1 F1 below Ku", 1, 5150, 10600, 1, 1, 2, 1, 5150, 10600},
      {"d1 F1 Ku", 1, 9750, 10600, 1, 0, 1, 2, 9750, 10600},
      {"d2 type code 3", 2, 5150, 5150, 3, 1, 0, 1, 5150, 5150},
      {"d2 type code 4", 2, 5150, 5750, 4, 1, 0, 1, 5150, 5750},
      {"d2 type code 0", 2, 5150, 5150, 0, 1, 1, 2, 9750, 10600},
      {"d9 type code 5", 9, 5150, 5150, 5, 0, 1, 2, 9750, 10600},
      {"22 kHz code masked to 2 bits", 0, 9750, 9750, 1, 7, 0, 3, 9750, 9750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SatelliteSlot slot = MakeSatelliteSlot("S", 0, c.f1, c.f2, c.mode);
    slot.SetLnbTypeCode(c.typeCode);
    slot.SetTone22kCode(c.toneCode);
    const SatelliteRecord r = SatelliteFromSlot(slot, 0);
    EXPECT_EQ(r.LNBType(), c.lnbType);
    EXPECT_EQ(r.Tone22k(), c.tone22k);
    EXPECT_EQ(r.LNBFreqLow(), c.low);
    EXPECT_EQ(r.LNBFreqHigh(), c.high);
  }
}

TEST(DbmSatelliteSlot, LnbRulesToSlot) {
  struct Case {
    const char* name;
    uint32_t lnbType;
    // One row sets F1 to 0xFFFFFFFF. Read as a signed number that is -1, which lies below the Ku
    // range and leads to the last rule for type 1; an unsigned comparison would take it for a very
    // high frequency.
    uint32_t f1, f2;
    uint32_t tone22k;
    uint32_t mode;
    uint8_t typeCode;
    // The code is not always a copy of the record's tone: type 1 with both frequencies in Ku gives
    // 2 for tone 0, and type 3 with 5150 twice gives 0 for tone 1.
    uint32_t toneCode;
  };
  // The order of the rules matters. For type 2 the pair 10600 and 10600 also has its second
  // frequency in Ku, but equality comes first and gives mode 0 where the Ku rule would give 1.
  const Case cases[] = {
      {"0: C F1=F2", 0, 5150, 5150, 1, 0, 3, 1},
      {"0: F2=0", 0, 5150, 0, 1, 0, 3, 1},
      {"0: F1=0", 0, 0, 5150, 1, 0, 3, 1},
      {"0: Ku F1=F2", 0, 10600, 10600, 1, 0, 0, 1},
      {"0: F2 Ku", 0, 5150, 10600, 1, 1, 2, 1},
      {"0: otherwise", 0, 10600, 5150, 1, 0, 2, 0},
      {"1: both Ku", 1, 9750, 10600, 0, 1, 1, 2},
      {"1: otherwise", 1, 5150, 10600, 1, 0, 0, 1},
      {"1: F1 negative as a signed number", 1, 0xFFFFFFFF, 10600, 1, 0, 0, 1},
      {"2: F1=F2", 2, 10600, 10600, 1, 0, 0, 1},
      {"2: F2 Ku", 2, 9750, 11000, 1, 1, 2, 1},
      {"2: otherwise", 2, 5150, 5750, 1, 0, 2, 1},
      {"3: F2 Ku", 3, 5150, 10600, 1, 1, 1, 2},
      {"3: C F1=F2", 3, 5150, 5150, 1, 0, 3, 0},
      {"3: otherwise", 3, 5150, 5750, 1, 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SatelliteRecord r;
    r.SetLNBType(c.lnbType);
    r.SetLNBFreqLow(c.f1);
    r.SetLNBFreqHigh(c.f2);
    r.SetTone22k(c.tone22k);
    const SatelliteSlot slot = SatelliteToSlot(r);
    EXPECT_EQ(slot.LnbModeCode(), c.mode);
    EXPECT_EQ(slot.LnbTypeCode(), c.typeCode);
    EXPECT_EQ(slot.Tone22kCode(), c.toneCode);
  }
}

TEST(DbmSatelliteSlot, SwitchRulesFromSlot) {
  struct Case {
    uint8_t m;
    uint32_t e, f;
    uint32_t mode, port10, port11;
  };
  // Ports count from 1 in the slot and from 0 in the record, so value 4 becomes port 3. With mode
  // 1 the values 0 and 5 are outside 1 to 4, and with mode 2 the value 17 is above 16; the record
  // then gets mode 0 and no port. The unknown mode 6 also ends as 0.
  const Case cases[] = {{1, 1, 0, 1, 0, 0},  {1, 4, 9, 1, 3, 0}, {1, 5, 0, 0, 0, 0},
                        {1, 0, 0, 0, 0, 0},  {2, 3, 1, 2, 0, 0}, {2, 0, 16, 2, 0, 15},
                        {2, 0, 17, 0, 0, 0}, {3, 2, 2, 3, 0, 0}, {4, 0, 0, 4, 0, 0},
                        {5, 0, 0, 5, 0, 0},  {6, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    SatelliteSlot slot = MakeSatelliteSlot("S");
    slot.SetSwitchMode(c.m);
    slot.SetDiSEqC10PortValue(c.e);
    slot.SetDiSEqC11PortValue(c.f);
    const SatelliteRecord r = SatelliteFromSlot(slot, 0);
    SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.e) + " " + std::to_string(c.f));
    EXPECT_EQ(r.DiSEqCMode(), c.mode);
    EXPECT_EQ(r.DiSEqC10Port(), c.port10);
    EXPECT_EQ(r.DiSEqC11Port(), c.port11);
    EXPECT_EQ(r.DiSEqC12(), 0u);
  }
}

TEST(DbmSatelliteSlot, SwitchRulesToSlot) {
  struct Case {
    uint32_t mode, port10, port11;
    uint32_t command, e, f;
    uint8_t m;
  };
  // Only the port that belongs to the mode is written, counted from 1: mode 1 with ports 2 and 5
  // stores 3 and 0. The command code differs from the mode, as mode 5 gets 6 while modes 3 and 4
  // get 0.
  const Case cases[] = {{1, 2, 5, 1, 3, 0, 1}, {2, 1, 9, 2, 0, 10, 2}, {3, 1, 1, 0, 0, 0, 3},
                        {4, 0, 0, 0, 0, 0, 4}, {5, 3, 3, 6, 0, 0, 5},  {6, 1, 1, 0, 0, 0, 0},
                        {0, 1, 1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SatelliteRecord r;
    r.SetDiSEqCMode(c.mode);
    r.SetDiSEqC10Port(c.port10);
    r.SetDiSEqC11Port(c.port11);
    const SatelliteSlot slot = SatelliteToSlot(r);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(slot.SwitchCommandCode(), c.command);
    EXPECT_EQ(slot.DiSEqC10PortValue(), c.e);
    EXPECT_EQ(slot.DiSEqC11PortValue(), c.f);
    EXPECT_EQ(slot.SwitchMode(), c.m);
  }
}

TEST(DbmSatelliteSlot, OtherFieldsFromSlot) {
  SatelliteSlot slot = MakeSatelliteSlot("0123456789012345678901234567890123");  // 34 chars
  // Puts a character where the terminating zero of the name belongs, so the name has to be cut at
  // 31 characters by its length.
  slot.Bytes()[31] = 'X';
  slot.SetPositionerPosition(0xAB);
  // Bit 0 of the code becomes Aux and bit 1 becomes Reserved, so code 2 gives 0 and 1.
  const uint32_t aux[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (uint32_t code = 0; code < 4; ++code) {
    slot.SetAuxCode(code);
    const SatelliteRecord r = SatelliteFromSlot(slot, 7);
    EXPECT_EQ(r.Aux(), aux[code][0]);
    EXPECT_EQ(r.Reserved(), aux[code][1]);
    EXPECT_EQ(r.Spare(), 0xFF);
    EXPECT_EQ(r.SatID(), 7);
    EXPECT_EQ(r.Name(), "0123456789012345678901234567890");
    EXPECT_EQ(r.Position(), 0xABu);
    EXPECT_EQ(GetBits(r.SatFlags(), 18, 14), 0u);
  }
}

TEST(DbmSatelliteSlot, RoundTripKeepsWhatTheSlotCarries) {
  SatelliteRecord r = SatelliteRecord::NewDefault(3);
  r.SetName("0123456789012345678901234567890");
  r.SetLNBFreqLow(9750);
  r.SetLNBFreqHigh(10600);
  r.SetLNBType(1);
  r.SetTone22k(0);
  // An angle of 130 to the west is stored as position 3600 - 130 = 3470 and turned back when read.
  r.SetAngle(130);
  r.SetDirection(kWest);
  r.SetPosition(0x12345678);
  r.SetDiSEqC12(1);
  r.SetAux(1);
  struct Case {
    uint32_t mode, port10, port11;
    uint32_t backMode, backPort10, backPort11;
  };
  // Mode 2 stores only the second port, so the first one, 2, comes back as 0. Mode 6 has no
  // counterpart in the slot and comes back as 0.
  const Case cases[] = {{1, 3, 0, 1, 3, 0}, {2, 2, 11, 2, 0, 11}, {3, 0, 0, 3, 0, 0},
                        {4, 0, 0, 4, 0, 0}, {5, 0, 0, 5, 0, 0},   {6, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    r.SetDiSEqCMode(c.mode);
    r.SetDiSEqC10Port(c.port10);
    r.SetDiSEqC11Port(c.port11);
    const SatelliteRecord back = SatelliteFromSlot(SatelliteToSlot(r), 3);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(back.Name(), r.Name());
    EXPECT_EQ(back.LNBFreqLow(), 9750u);
    EXPECT_EQ(back.LNBFreqHigh(), 10600u);
    EXPECT_EQ(back.LNBType(), 1u);
    // The record went in with tone 0. For this Ku pair the slot gets code 2, which is also read as
    // 2.
    EXPECT_EQ(back.Tone22k(), 2u);
    EXPECT_EQ(back.Angle(), 130);
    EXPECT_EQ(back.Direction(), kWest);
    // The slot has one byte for the position, so only the lowest byte of 0x12345678 is left.
    EXPECT_EQ(back.Position(), 0x78u);
    EXPECT_EQ(back.Aux(), 1u);
    // The slot does not carry this setting, so the 1 set above is lost.
    EXPECT_EQ(back.DiSEqC12(), 0u);
    EXPECT_EQ(back.DiSEqCMode(), c.backMode);
    EXPECT_EQ(back.DiSEqC10Port(), c.backPort10);
    EXPECT_EQ(back.DiSEqC11Port(), c.backPort11);
  }
  r.SetAngle(1800);
  const SatelliteRecord back = SatelliteFromSlot(SatelliteToSlot(r), 3);
  // The direction is still west here, but 3600 - 1800 is 1800 again. That position is read as
  // east, being the same point from either side.
  EXPECT_EQ(back.Angle(), 1800);
  EXPECT_EQ(back.Direction(), kEast);
}

TEST(DbmSatelliteSlot, ToSlotLeavesReservedBytesZero) {
  // The record is filled with a pattern, so a conversion that copies too much would show in these
  // bytes. Byte 31 ends the name and has to be zero even when the record's name is longer.
  const SatelliteSlot slot = SatelliteToSlot(PatternRecord<SatelliteRecord>(9));
  for (size_t i : {31, 32, 33, 38, 39, 48, 49, 50, 51, 68, 69, 70, 71, 73, 76, 79}) {
    EXPECT_EQ(slot.Bytes()[i], 0) << i;
  }
}

TEST(DbmTransponderSlot, FromSlot) {
  // The last argument, 7, is the polarisation byte; a value other than 0 or 1 shows that it is
  // reduced to 1.
  TransponderSlot slot = MakeTransponderSlot(9, 11778, 27500, 7);
  const TransponderRecord r = TransponderFromSlot(slot, 2999);
  EXPECT_EQ(r.Freq(), 11778000u);
  EXPECT_EQ(r.Polarisation(), 1u);
  EXPECT_EQ(r.SymbolRate(), 27500u);
  EXPECT_EQ(r.SatID(), 9);
  EXPECT_EQ(r.TpAux(), 9);
  EXPECT_EQ(r.TpID(), 2999);
  EXPECT_EQ(r.Spare(), 0xFF);
  EXPECT_EQ(r.TsID() + r.NetID() + r.PunctureRate() + r.DerotFreq() + r.DerotSymbolRate(), 0u);
  slot.SetPolarisation(0);
  EXPECT_EQ(TransponderFromSlot(slot, 0).Polarisation(), 0u);
}

TEST(DbmTransponderSlot, ToSlot) {
  TransponderRecord r = PatternRecord<TransponderRecord>(3);
  // The part below one MHz is cut off and not rounded: 11778999 becomes 11778.
  r.SetFreq(11778999);
  // The symbol rate keeps its low 16 bits, so 0x12345 is stored as 0x2345.
  r.SetSymbolRate(0x12345);
  r.SetSatID(4);
  struct Case {
    uint32_t polarisation;
    uint8_t byte22;
  };
  // The record has four polarisation values and the slot uses two: 0 stays 0, and 1, 2 and 3 all
  // become 1.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}}) {
    r.SetPolarisation(c.polarisation);
    const TransponderSlot slot = TransponderToSlot(r);
    EXPECT_EQ(slot.FrequencyMHz(), 11778u);
    EXPECT_EQ(slot.SymbolRate(), 0x2345);
    EXPECT_EQ(slot.Polarisation(), c.byte22);
    EXPECT_EQ(slot.SatelliteSlotNumber(), 4);
    for (size_t i = 4; i < 20; ++i) EXPECT_EQ(slot.Bytes()[i], 0);
    for (size_t i = 24; i < 36; ++i) EXPECT_EQ(slot.Bytes()[i], 0);
  }
}

TEST(DbmProgramSlot, ServiceTypeDecidesRadio) {
  for (uint8_t type : {0, 1, 2, 3}) {
    ProgramSlot slot = MakeProgramSlot("P", 1, 2, type);
    // Only type 2 means radio. The int in the message prints the type as a number, where a uint8_t
    // would be printed as a character.
    EXPECT_EQ(ProgramFromSlot(slot, 0).Radio(), type == 2 ? 1u : 0u) << int{type};
  }
}

TEST(DbmProgramSlot, FlagBytesFromSlot) {
  ProgramSlot slot = MakeProgramSlot("P", 1, 2);
  // Lock is bit 4 and FreeCA bit 6 of this byte. Bit 3 of the next byte stands for video type 2,
  // and the audio mode uses the top two bits of its byte, so 0x80 gives 2.
  slot.SetFlags81(0x50);
  slot.SetFlags82(0x08);
  slot.SetAudioModeByte(0x80);
  ProgramRecord r = ProgramFromSlot(slot, 0);
  EXPECT_EQ(r.Lock(), 1u);
  EXPECT_EQ(r.FreeCA(), 1u);
  EXPECT_EQ(r.VideoType(), 2u);
  EXPECT_EQ(r.AudioMode(), 2u);
  // These values set the bits around the ones tested above, which must not leak into the four
  // fields.
  slot.SetFlags81(0xAF);
  slot.SetFlags82(0xF7);
  slot.SetAudioModeByte(0x3F);
  r = ProgramFromSlot(slot, 0);
  EXPECT_EQ(r.Lock() + r.FreeCA() + r.VideoType() + r.AudioMode(), 0u);
}

TEST(DbmProgramSlot, FavouriteBitsAreReordered) {
  // Slot bit -> Favourite bit.
  const int favouriteBitOfSlotBit[8] = {3, 4, 2, 1, 0, -1, -1, -1};
  for (int slotBit = 0; slotBit < 8; ++slotBit) {
    ProgramSlot slot = MakeProgramSlot("P", 1, 2);
    slot.SetFavouriteBits(static_cast<uint8_t>(1u << slotBit));
    const int bit = favouriteBitOfSlotBit[slotBit];
    const ProgramRecord r = ProgramFromSlot(slot, 0);
    EXPECT_EQ(r.Favourite(), bit < 0 ? 0 : 1 << bit) << slotBit;
    if (bit >= 0) {
      EXPECT_EQ(ProgramToSlot(r, 0).FavouriteBits(), 1 << slotBit) << slotBit;
    }
  }
}

TEST(DbmProgramSlot, StreamTable) {
  struct Stream {
    uint8_t type;
    uint16_t pid;
    uint8_t detail;
  };
  struct Case {
    const char* name;
    std::vector<Stream> streams;
    // Used when the table gives no audio PID or a PID of 0. With 0x200 in the table, the 0x999
    // here is ignored.
    uint16_t fallback;
    uint16_t audPid, ac3Pid;
    uint8_t ac3Type;
    uint32_t detail;
  };
  // In these rows types 1, 3 and 4 are audio and types 2, 5, 6 and 7 are AC3. An entry of type 0
  // is skipped without ending the table, as the 0x301 after it shows. The detail byte comes from
  // the AC3 entry that wins.
  const Case cases[] = {
      {"only an AC3 entry of type 6", {{6, 0x1ABC, 0x42}}, 0x0123, 0x0123, 0x1ABC, 6, 0x42},
      {"audio and AC3", {{1, 0x200, 0}, {2, 0x201, 7}}, 0x999, 0x200, 0x201, 2, 7},
      {"a later audio entry wins", {{3, 0x300, 0}, {0, 0, 0}, {4, 0x301, 0}}, 0, 0x301, 0, 0, 0},
      {"a later AC3 entry wins", {{5, 0x400, 1}, {7, 0x401, 2}}, 0, 0, 0x401, 7, 2},
      {"audio PID 0 falls back", {{1, 0, 0}}, 0x0555, 0x0555, 0, 0, 0},
      {"empty table", {}, 0x0666, 0x0666, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSlot slot = MakeProgramSlot("P", 1, 2);
    // Entry 0 is cleared so that a row without streams does not depend on what MakeProgramSlot
    // puts there.
    slot.SetStream(0, 0, 0, 0);
    for (size_t i = 0; i < c.streams.size(); ++i) {
      slot.SetStream(static_cast<int>(i), c.streams[i].type, c.streams[i].pid, c.streams[i].detail);
    }
    slot.SetFallbackAudioPid(c.fallback);
    const ProgramRecord r = ProgramFromSlot(slot, 0);
    EXPECT_EQ(r.AudPid(), c.audPid);
    EXPECT_EQ(r.AC3Pid(), c.ac3Pid);
    EXPECT_EQ(r.AC3StreamType(), c.ac3Type);
    EXPECT_EQ(r.AudioDetail(), c.detail);
  }
}

TEST(DbmProgramSlot, OtherFieldsFromSlot) {
  ProgramSlot slot = MakeProgramSlot(std::string(70, 'N'), 11, 2345, 1, 0x4321);
  slot.SetSubtPid(0x0101);
  slot.SetWord100(0x0202);
  slot.SetWord102(0x0303);
  slot.SetWord106(0x0404);
  slot.SetSlotNumbers(77);
  const ProgramRecord r = ProgramFromSlot(slot, 5);
  // The name is cut from 70 to 63 characters, which leaves the last of its 64 bytes for a zero.
  EXPECT_EQ(r.ProgName(), std::string(63, 'N'));
  EXPECT_EQ(r.SatID(), 11);
  EXPECT_EQ(r.TpID(), 2345);
  EXPECT_EQ(r.ServiceID(), 0x4321);
  EXPECT_EQ(r.ServiceIDCopy(), 0x4321);
  EXPECT_EQ(r.SubtPid(), 0x0101);
  EXPECT_EQ(r.SlotWord22(), 0x0202);
  EXPECT_EQ(r.SlotWord24(), 0x0303);
  EXPECT_EQ(r.SlotWord36(), 0x0404);
  // This test does not set these PIDs; the expected values are those from MakeProgramSlot.
  EXPECT_EQ(r.PmtPid(), 100);
  EXPECT_EQ(r.VidPid(), 101);
  EXPECT_EQ(r.PcrPid(), 101);
  EXPECT_EQ(r.TtxPid() + r.EcmPid() + r.EmmPid() + r.EncryptSystem(), 0);
  EXPECT_EQ(r.Bytes()[38] + r.Bytes()[39], 0);
}

TEST(DbmProgramSlot, ToSlot) {
  ProgramRecord r = PatternRecord<ProgramRecord>(5);
  r.SetRadio(1);
  r.SetLock(1);
  r.SetFreeCA(0);
  r.SetVideoType(2);
  r.SetAudioMode(3);
  // PIDs are 13 bits wide, so 0xE123 is stored as 0x0123 and 0xF456 as 0x1456. The AC3 type is cut
  // to three bits, which turns 0x0E into 6.
  r.SetAudPid(0xE123);
  r.SetAC3Pid(0xF456);
  r.SetAC3StreamType(0x0E);
  r.SetAudioDetail(0x99);
  const ProgramSlot slot = ProgramToSlot(r, 3999);
  for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(slot.SlotNumber(copy), 3999);
  EXPECT_EQ(slot.Bytes()[63], 0);
  EXPECT_EQ(0, std::memcmp(slot.Bytes().data(), r.Bytes().data() + 40, 63));
  EXPECT_EQ(slot.SatelliteSlotNumber(), r.SatID());
  EXPECT_EQ(slot.TransponderSlotNumber(), r.TpID());
  EXPECT_EQ(slot.ServiceType(), 2);
  EXPECT_EQ(slot.Flags81(), 0x11);
  EXPECT_EQ(slot.Flags82(), 0x08);
  EXPECT_EQ(slot.AudioModeByte(), 0xC0);
  // The audio PID goes into stream entry 0, and the fallback field stays empty.
  EXPECT_EQ(slot.FallbackAudioPid(), 0);
  EXPECT_EQ(slot.StreamType(0), 1);
  EXPECT_EQ(slot.StreamPid(0), 0x0123);
  EXPECT_EQ(slot.StreamType(1), 6);
  EXPECT_EQ(slot.StreamPid(1), 0x1456);
  EXPECT_EQ(slot.StreamDetail(1), 0x99);
  // The two entries take the first 12 bytes of the table at 114. The rest must be zero so that no
  // leftover is read as another stream.
  for (size_t i = 114 + 12; i < 164; ++i) EXPECT_EQ(slot.Bytes()[i], 0) << i;
  EXPECT_EQ(slot.SubtPid(), r.SubtPid());
  EXPECT_EQ(slot.Word100(), r.SlotWord22());
  EXPECT_EQ(slot.Word102(), r.SlotWord24());
  EXPECT_EQ(slot.ServiceID(), r.ServiceID());
  EXPECT_EQ(slot.Word106(), r.SlotWord36());
  EXPECT_EQ(slot.PcrPid(), r.PcrPid());
  EXPECT_EQ(slot.VidPid(), r.VidPid());
  EXPECT_EQ(slot.PmtPid(), r.PmtPid());

  r.SetRadio(0);
  r.SetAudPid(0);
  r.SetVideoType(1);
  const ProgramSlot tv = ProgramToSlot(r, 0);
  EXPECT_EQ(tv.ServiceType(), 1);
  EXPECT_EQ(tv.Flags82(), 0);
  EXPECT_EQ(tv.StreamType(0), 1);  // written also for a PID of 0
  // Reading such an entry leads to the fallback PID, which is also 0, so a program without an
  // audio PID keeps that state.
  EXPECT_EQ(tv.StreamPid(0), 0);
}

TEST(DbmProgramSlot, RoundTripKeepsWhatTheSlotCarries) {
  ProgramRecord r = testing::MakeProgram(12, 3, "Das Erste HD", 28106);
  r.SetRadio(0);
  r.SetLock(1);
  r.SetFreeCA(1);
  r.SetVideoType(2);
  r.SetAudioMode(1);
  // Favourite bits 0, 2 and 4 are stored as slot bits 4, 2 and 1, that is as 0x16, and must return
  // to 0x15.
  r.SetFavourite(0x15);
  r.SetSubtPid(0x50);
  r.SetAC3Pid(0x66);
  r.SetAC3StreamType(6);
  r.SetAudioDetail(3);
  r.SetSlotWord22(9);
  r.SetSlotWord24(10);
  r.SetSlotWord36(11);
  // The slot has one service ID, which fills both fields when read, so they have to be equal here
  // for the records to match.
  r.SetServiceIDCopy(28106);
  // Whole records are compared, so a field the slot cannot carry must already hold the value that
  // reading gives it.
  EXPECT_EQ(ProgramFromSlot(ProgramToSlot(r, 17), 17), r);
}

}  // namespace
}  // namespace tivane
