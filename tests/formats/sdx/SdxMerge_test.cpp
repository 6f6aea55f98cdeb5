// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sdx/SdxMerge.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "formats/sdx/SdxTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"

namespace tivane {
namespace {

using testing::ScriptedReporter;

// These tests check how one SdxEntry is merged into a ChannelDatabase. SdxMerger looks for the
// entry's satellite, then for its transponder, adds whichever is not there, and then adds the
// program with their identities. The functions that build the three records are also tested on
// their own, as are the limits and the choice of new identities. The entry made here is a complete
// TV service, and each test changes just the fields it is about.
SdxEntry Entry(const std::string& satellite, int32_t freq, int16_t position = 192) {
  SdxEntry e;
  e.satelliteName = satellite;
  e.orbitalPosition = position;
  e.frequency = freq;
  e.symbolRate = 27500;
  e.polarisation = 1;
  e.transportStreamId = 1051;
  e.networkId = 1;
  e.programName = "PROG";
  e.serviceId = 28006;
  e.pmtPid = 100;
  e.pcrPid = 101;
  e.videoPid = 101;
  e.audioPid = 102;
  return e;
}

// Each call uses a new SdxMerger, so the satellite and the transponder must be found from the
// database and not from what an earlier merger remembered. Programs are not matched: the repeated
// entry adds a third one.
TEST(SdxMerge, SameSatelliteAndTransponderAreFoundAgain) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  EXPECT_EQ(SdxMerger(db).Merge(Entry("ASTRA", 11778000), reporter), SdxMergeResult::Merged);
  EXPECT_EQ(SdxMerger(db).Merge(Entry("ASTRA", 12551500), reporter), SdxMergeResult::Merged);
  EXPECT_EQ(SdxMerger(db).Merge(Entry("ASTRA", 11778000), reporter), SdxMergeResult::Merged);

  ASSERT_EQ(db.SatelliteCount(), 1);
  const SatelliteRecord& sat = db.Satellites().front();
  EXPECT_EQ(sat.SatID(), 0);
  EXPECT_EQ(sat.Angle(), 192);
  EXPECT_EQ(sat.Direction(), 0u);
  EXPECT_EQ(sat.LNBFreqLow(), 9750u);
  EXPECT_EQ(sat.LNBFreqHigh(), 10600u);
  EXPECT_EQ(sat.LNBType(), 1u);
  ASSERT_EQ(db.TransponderCount(), 2);
  EXPECT_EQ(db.Transponders().front().TpID(), 0);
  EXPECT_EQ(db.Transponders().back().TpID(), 1);
  ASSERT_EQ(db.TvCount(), 3);
  // The third entry repeats the first frequency and so points back to transponder 0.
  const uint16_t tpIds[] = {0, 1, 0};
  auto program = db.TvPrograms().begin();
  for (uint16_t tpId : tpIds) EXPECT_EQ((program++)->TpID(), tpId);
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST(SdxMerge, OrbitalPositionGivesAngleAndDirection) {
  struct Case {
    int16_t position;
    int16_t angle;
    uint32_t direction;
  };
  // Positions count tenths of a degree up to 3600. Up to 1800 the angle is the position and the
  // direction 0; above that the angle is 3600 minus the position and the direction 1. So 3300
  // gives 300, and 1801 gives 1799. The pair 1800 and 1801 pins the boundary.
  const Case cases[] = {{3300, 300, 1}, {1800, 1800, 0}, {1801, 1799, 1}, {0, 0, 0}, {192, 192, 0}};
  for (const Case& c : cases) {
    const SatelliteRecord r = SdxSatelliteRecord(Entry("S", 11778000, c.position), 3);
    EXPECT_EQ(r.Angle(), c.angle) << c.position;
    EXPECT_EQ(r.Direction(), c.direction) << c.position;
  }
}

TEST(SdxMerge, FrequencyChoosesTheLnb) {
  struct Case {
    int32_t freq;
    uint32_t low, high, type;
  };
  // The border is 10000000 kHz and belongs to the upper side: 9999999 still gets the single 5150
  // LNB of type 0, while 10000000 gets 9750 and 10600 with type 1.
  const Case cases[] = {{3894000, 5150, 0, 0}, {9999999, 5150, 0, 0}, {10000000, 9750, 10600, 1}};
  for (const Case& c : cases) {
    const SatelliteRecord r = SdxSatelliteRecord(Entry("S", c.freq), 0);
    EXPECT_EQ(r.LNBFreqLow(), c.low) << c.freq;
    EXPECT_EQ(r.LNBFreqHigh(), c.high) << c.freq;
    EXPECT_EQ(r.LNBType(), c.type) << c.freq;
  }
}

// A satellite is matched by name and low LNB frequency together. 3894000 leads to 5150 and
// 11000000 to 9750, so the second entry gets a satellite of its own, and its transponder and
// program have to carry that new identity 1.
TEST(SdxMerge, CBandAndKuBandOfOneNameAreTwoSatellites) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  ASSERT_EQ(SdxMerger(db).Merge(Entry("INTELSAT", 3894000), reporter), SdxMergeResult::Merged);
  ASSERT_EQ(SdxMerger(db).Merge(Entry("INTELSAT", 11000000), reporter), SdxMergeResult::Merged);
  ASSERT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.Satellites().back().SatID(), 1);
  EXPECT_EQ(db.Transponders().back().SatID(), 1);
  EXPECT_EQ(db.TvPrograms().back().SatID(), 1);
}

// Whole records are compared, so a field that a builder forgets or sets without need shows up
// here, even one that no other test looks at.
TEST(SdxMerge, WholeRecordsAreAsBuilt) {
  SdxEntry e = Entry("ASTRA 19.2E", 12551500, 3300);
  // 6 is binary 110, and its low two bits give the 2 expected below.
  e.polarisation = 6;  // only the low two bits reach the transponder
  e.scrambled = true;
  e.ac3Pid = 0x1FFF;
  e.teletextPid = 33;
  SatelliteRecord sat;
  // The spare field is part of the comparison, and both the satellite and the transponder are
  // expected with 0xFF in it.
  sat.SetSpare(0xFF);
  sat.SetSatID(4);
  sat.SetAngle(300);
  sat.SetDirection(1);
  sat.SetName("ASTRA 19.2E");
  sat.SetLNBFreqLow(9750);
  sat.SetLNBFreqHigh(10600);
  sat.SetLNBType(1);
  EXPECT_EQ(SdxSatelliteRecord(e, 4), sat);

  TransponderRecord tp;
  tp.SetSpare(0xFF);
  tp.SetSatID(4);
  tp.SetPolarisation(2);
  tp.SetTpID(9);
  tp.SetTsID(1051);
  tp.SetNetID(1);
  tp.SetFreq(12551500);
  tp.SetSymbolRate(27500);
  EXPECT_EQ(SdxTransponderRecord(e, 4, 9), tp);

  ProgramRecord prog;
  prog.SetServiceID(28006);
  prog.SetTpID(9);
  prog.SetPmtPid(100);
  prog.SetVidPid(101);
  prog.SetAudPid(102);
  prog.SetPcrPid(101);
  prog.SetTtxPid(33);
  // The entry sets no subtitle PID, and the record then holds 0x1FFF, the value that also stands
  // for a missing AC3 or video PID in these tests.
  prog.SetSubtPid(0x1FFF);
  prog.SetAC3Pid(0x1FFF);
  // These two words repeat the transport stream and network identities that the transponder holds
  // as TsID and NetID.
  prog.SetSlotWord22(1051);
  prog.SetSlotWord24(1);
  prog.SetSatID(4);
  prog.SetFreeCA(1);
  prog.SetProgName("PROG");
  // The order of the identities differs between the builders: here the transponder's 9 comes
  // before the satellite's 4, while SdxTransponderRecord takes the satellite first. Both are plain
  // numbers, so the compiler may not notice a swap.
  EXPECT_EQ(SdxProgramRecord(e, 9, 4), prog);
}

TEST(SdxMerge, ScrambledEntryGetsFreeCAAndAFreeOneDoesNot) {
  SdxEntry e = Entry("S", 11778000);
  e.scrambled = false;
  EXPECT_EQ(SdxProgramRecord(e, 0, 0).FreeCA(), 0u);
  e.scrambled = true;
  EXPECT_EQ(SdxProgramRecord(e, 0, 0).FreeCA(), 1u);
}

// The entry still carries video PID 101 from Entry. For radio it is replaced by 0x1FFF, so a stray
// video PID in a list does not reach a radio program.
TEST(SdxMerge, RadioEntryGoesToTheRadioListFlaggedRadioWithoutVideoPid) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  SdxEntry e = Entry("S", 11778000);
  e.radio = true;
  ASSERT_EQ(SdxMerger(db).Merge(e, reporter), SdxMergeResult::Merged);
  ASSERT_EQ(db.RadioCount(), 1);
  EXPECT_EQ(db.TvCount(), 0);
  EXPECT_EQ(db.RadioPrograms().front().VidPid(), 0x1FFF);
  EXPECT_EQ(db.RadioPrograms().front().Radio(), 1u);
  e.radio = false;
  EXPECT_EQ(SdxProgramRecord(e, 0, 0).Radio(), 0u);
}

// Entries that differ just in polarisation share a transponder, while a change from 27500 to 22000
// in the symbol rate makes a second one. Anyone who changes the match must keep both halves in
// mind.
TEST(SdxMerge, PolarisationIsNotComparedButSymbolRateIs) {
  ChannelDatabase db;
  ScriptedReporter reporter;
  SdxEntry e = Entry("S", 11778000);
  ASSERT_EQ(SdxMerger(db).Merge(e, reporter), SdxMergeResult::Merged);
  e.polarisation = 0;
  ASSERT_EQ(SdxMerger(db).Merge(e, reporter), SdxMergeResult::Merged);
  EXPECT_EQ(db.TransponderCount(), 1);
  e.symbolRate = 22000;
  ASSERT_EQ(SdxMerger(db).Merge(e, reporter), SdxMergeResult::Merged);
  EXPECT_EQ(db.TransponderCount(), 2);
}

// The angles differ, 130 against 192, and the satellite is still taken as the same one. Its
// identity 7 is used for the new transponder instead of a newly chosen one.
TEST(SdxMerge, ExistingSatelliteIsFoundByNameFieldAndLnbLow) {
  ChannelDatabase db;
  db.AppendSatellite(testing::MakeSatellite(7, "ASTRA", 130));  // 9750/10600
  ScriptedReporter reporter;
  ASSERT_EQ(SdxMerger(db).Merge(Entry("ASTRA", 11778000, 192), reporter), SdxMergeResult::Merged);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.Transponders().front().SatID(), 7);
  EXPECT_EQ(db.Transponders().front().TpID(), 0);
}

// The limits are 60 satellites, 2000 transponders and 4000 programs. They are met in that order,
// and nothing is rolled back: when the program does not fit, the satellite and transponder added
// for it stay, which gives 2 and 10 + 1 = 11.
TEST(SdxMerge, LimitsStopTheEntryAndKeepWhatWasAdded) {
  ScriptedReporter reporter;
  ChannelDatabase full = testing::BuildDatabase(60, 10, 10);
  EXPECT_EQ(SdxMerger(full).Merge(Entry("NEW", 11778000), reporter),
            SdxMergeResult::SatelliteLimit);
  EXPECT_EQ(full.SatelliteCount(), 60);
  EXPECT_EQ(full.TransponderCount(), 10);

  ChannelDatabase tps = testing::BuildDatabase(1, 2000, 10);
  EXPECT_EQ(SdxMerger(tps).Merge(Entry("NEW", 11778000), reporter),
            SdxMergeResult::TransponderLimit);
  EXPECT_EQ(tps.SatelliteCount(), 2);  // the new satellite stays
  EXPECT_EQ(tps.TransponderCount(), 2000);

  ChannelDatabase progs = testing::BuildDatabase(1, 10, 4000);
  EXPECT_EQ(SdxMerger(progs).Merge(Entry("NEW", 11778000), reporter), SdxMergeResult::ProgramLimit);
  EXPECT_EQ(progs.SatelliteCount(), 2);
  EXPECT_EQ(progs.TransponderCount(), 11);
  // TV and radio programs are counted together against the 4000.
  EXPECT_EQ(progs.TvCount() + progs.RadioCount(), 4000);

  const auto messages = reporter.Messages();
  // One reporter served all three merges, so each limit gave exactly one message, in the order of
  // the merges.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, sdx_texts::kTooManySatellites);
  EXPECT_EQ(messages[1].text, sdx_texts::kTooManyTransponders);
  EXPECT_EQ(messages[2].text, sdx_texts::kTooManyPrograms);
  for (const auto& m : messages) EXPECT_EQ(m.icon, Icon::Warning);
}

// The new identity is the smallest free one, not the highest plus one. With satellites 0 and 2
// taken it is 1, and with transponder 1 taken it is 0.
TEST(SdxMerge, NewIdentitiesFillTheGaps) {
  ChannelDatabase db;
  db.AppendSatellite(testing::MakeSatellite(0, "A"));
  db.AppendSatellite(testing::MakeSatellite(2, "B"));
  db.AppendTransponder(testing::MakeTransponder(0, 1));
  ScriptedReporter reporter;
  ASSERT_EQ(SdxMerger(db).Merge(Entry("NEW", 11778000), reporter), SdxMergeResult::Merged);
  EXPECT_EQ(db.Satellites().back().SatID(), 1);
  EXPECT_EQ(db.Transponders().back().TpID(), 0);
}

// One merger for a whole list: the records it added are found again, and each new transponder
// takes the smallest identity still free.
TEST(SdxMerge, MergerFindsWhatItAddedAndFillsTheGapsInTurn) {
  ChannelDatabase db;
  db.AppendSatellite(testing::MakeSatellite(0, "A"));
  db.AppendTransponder(testing::MakeTransponder(0, 1));
  db.AppendTransponder(testing::MakeTransponder(0, 3));
  ScriptedReporter reporter;
  // One merger is kept for all entries, so what it knows of the database has to follow its own
  // additions. A lookup filled just once at the start would add 11100000 twice.
  SdxMerger merger(db);
  for (int32_t freq : {11000000, 11100000, 11200000, 11300000, 11100000}) {
    ASSERT_EQ(merger.Merge(Entry("NEW", freq), reporter), SdxMergeResult::Merged);
  }
  std::vector<int> tpIds;
  for (const TransponderRecord& t : db.Transponders()) tpIds.push_back(t.TpID());
  // 1 and 3 were there before. 11000000 takes 0, 11100000 takes 2, 11200000 skips the used 3 and
  // takes 4, and 11300000 takes 5. The repeated 11100000 adds nothing, so there are six
  // transponders for five programs and the two older ones.
  EXPECT_EQ(tpIds, (std::vector<int>{1, 3, 0, 2, 4, 5}));
  EXPECT_EQ(db.SatelliteCount(), 2);
  ASSERT_EQ(db.TvCount(), 5);
  EXPECT_EQ(db.TvPrograms().back().TpID(), 2);  // 11100000 again
}

}  // namespace
}  // namespace tivane
