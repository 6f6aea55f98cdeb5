// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "db/ChannelDatabase.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

std::vector<int> TpSatIds(const ChannelDatabase& db) {
  std::vector<int> ids;
  for (const TransponderRecord& t : db.Transponders()) ids.push_back(t.SatID());
  return ids;
}

std::vector<uint32_t> Freqs(const ChannelDatabase& db) {
  std::vector<uint32_t> f;
  for (const TransponderRecord& t : db.Transponders()) f.push_back(t.Freq());
  return f;
}

// Satellites 3 and 7 become 0 and 1 by their place in the list. The transponders are then grouped
// in satellite order, so 3000 (old TpID 20) comes before 7000 (old TpID 10) and they get TpIDs 0
// and 1. The transponder on SatID 9 has no satellite and goes, and with it the two programs on
// TpID 30.
TEST(ChannelDatabase, NormalizeRegroupsRenumbersAndDropsOrphans) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(3, "THREE"));
  db.AppendSatellite(MakeSatellite(7, "SEVEN"));
  db.AppendTransponder(MakeTransponder(7, 10, 7000));
  db.AppendTransponder(MakeTransponder(3, 20, 3000));
  db.AppendTransponder(MakeTransponder(9, 30, 9000));
  // SatID 0 matches neither satellite here. The program survives because Normalize takes its SatID
  // from transponder 10 before it looks for the satellite.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(10, 0, "on 7"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(30, 9, "on 9"));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(20, 3, "radio on 3"));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(30, 9, "radio on 9"));

  db.Normalize(TransponderOrder::AsListed);

  ASSERT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.Satellites().front().SatID(), 0);
  EXPECT_EQ(db.Satellites().back().SatID(), 1);
  EXPECT_EQ(Freqs(db), (std::vector<uint32_t>{3000, 7000}));
  EXPECT_EQ(TpSatIds(db), (std::vector<int>{0, 1}));
  EXPECT_EQ(db.Transponders().front().TpID(), 0);
  EXPECT_EQ(db.Transponders().back().TpID(), 1);
  ASSERT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "on 7");
  EXPECT_EQ(db.TvPrograms().front().TpID(), 1);
  EXPECT_EQ(db.TvPrograms().front().SatID(), 1);  // re-derived from its transponder
  ASSERT_EQ(db.RadioCount(), 1);
  EXPECT_EQ(db.RadioPrograms().front().TpID(), 0);
  EXPECT_EQ(db.RadioPrograms().front().SatID(), 0);
}

// The two equal frequencies keep their order for this input, which is no general promise: the next
// test has inputs where ties are reversed. Regrouping leaves the TpIDs as they are, so they serve
// to tell the records apart.
TEST(ChannelDatabase, FrequencySortKeepsEqualFrequenciesInOrderAndIsOptional) {
  for (bool sort : {true, false}) {
    ChannelDatabase db;
    db.AppendSatellite(MakeSatellite(0));
    db.AppendTransponder(MakeTransponder(0, 0, 12000));
    db.AppendTransponder(MakeTransponder(0, 1, 11000));
    db.AppendTransponder(MakeTransponder(0, 2, 11000));
    db.RegroupTransponders(sort ? TransponderOrder::ByFrequency : TransponderOrder::AsListed);
    std::vector<int> tpIds;
    for (const TransponderRecord& t : db.Transponders()) tpIds.push_back(t.TpID());
    EXPECT_EQ(tpIds, sort ? (std::vector<int>{1, 2, 0}) : (std::vector<int>{0, 1, 2}));
  }
}

// The receiver's exchange sort is not stable: equal frequencies may come out in another order
// than they went in, and a save must give exactly that order. Each row's expected TpID order is
// worked out by hand from the sort's swaps.
TEST(ChannelDatabase, FrequencySortGivesTheExchangeSortsOrderOfEqualFrequencies) {
  struct Case {
    const char* name;
    std::vector<uint32_t> freqs;  // TpID i has freqs[i], in list order
    std::vector<int> tpIds;       // the order after the sort
  };
  // The expected orders follow from comparing each place with every later one and swapping at once
  // when the later is smaller. For 3, 2, 2, 1 the TpIDs go 0 1 2 3, then 1 0 2 3, 3 0 2 1, 3 2 0 1
  // and 3 2 1 0. A stable sort would give 3 1 2 0, so replacing the algorithm with one fails this
  // row.
  const Case cases[] = {
      {"ties behind a larger one are reversed", {3, 2, 2, 1}, {3, 2, 1, 0}},
      {"two pairs of ties", {2, 1, 2, 1}, {1, 3, 2, 0}},
      {"ties already in order stay", {1, 1, 2, 2}, {0, 1, 2, 3}},
      {"distinct frequencies", {40, 10, 30, 20}, {1, 3, 2, 0}},
      {"all equal", {7, 7, 7}, {0, 1, 2}},
      {"ties before the smallest", {5, 5, 1}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    ChannelDatabase db;
    db.AppendSatellite(MakeSatellite(0));
    for (size_t i = 0; i < c.freqs.size(); ++i) {
      db.AppendTransponder(MakeTransponder(0, static_cast<uint16_t>(i), c.freqs[i]));
    }
    db.RegroupTransponders(TransponderOrder::ByFrequency);
    std::vector<int> tpIds;
    for (const TransponderRecord& t : db.Transponders()) tpIds.push_back(t.TpID());
    EXPECT_EQ(tpIds, c.tpIds) << c.name;
  }
}

// Compared as unsigned numbers, 0x80000000 would come after 5; as a signed 32-bit value it is
// -2147483648 and comes first.
TEST(ChannelDatabase, FrequencySortComparesSignedValues) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0));
  db.AppendTransponder(MakeTransponder(0, 0, 5));
  db.AppendTransponder(MakeTransponder(0, 1, 0x80000000u));  // negative as a signed number
  db.RegroupTransponders(TransponderOrder::ByFrequency);
  EXPECT_EQ(Freqs(db), (std::vector<uint32_t>{0x80000000u, 5}));
}

// SatID 5 has no satellite, yet regrouping leaves a list of one transponder alone. Dropping the
// orphan is left to Renumber.
TEST(ChannelDatabase, OneTransponderIsNeverRegroupedButRenumberDropsIt) {
  ChannelDatabase db;
  db.AppendTransponder(MakeTransponder(5, 0));
  db.RegroupTransponders(TransponderOrder::AsListed);
  EXPECT_EQ(db.TransponderCount(), 1);
  db.Renumber();
  EXPECT_EQ(db.TransponderCount(), 0);
}

// Identities repeated where a receiver would not repeat them: every rule picks one record, and no
// step gives out more records than it took in.
TEST(ChannelDatabase, RepeatedSatIdsNeverMultiplyTransponders) {
  ChannelDatabase db;
  for (const char* name : {"A", "B", "C"}) db.AppendSatellite(MakeSatellite(0, name));
  for (uint16_t tp = 0; tp < 3; ++tp) db.AppendTransponder(MakeTransponder(0, tp, 11000 + tp));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(1, 0, "TV"));
  db.RegroupTransponders(TransponderOrder::AsListed);
  EXPECT_EQ(Freqs(db), (std::vector<uint32_t>{11000, 11001, 11002}));
  db.Normalize(TransponderOrder::ByFrequency);
  EXPECT_EQ(db.SatelliteCount(), 3);
  // Only upper limits are checked from here on: the point is that nothing multiplies, not which
  // records are left.
  EXPECT_LE(db.TransponderCount(), 3);
  EXPECT_LE(db.TvCount(), 1);
}

// Both satellites share SatID 5 and become 0 and 1; whatever refers to 5 goes to the later one, 1.
// TpID 7 is resolved the same way. This is the opposite of RederiveProgramSatIDs, which takes the
// first match.
TEST(ChannelDatabase, RenumberFollowsTheLaterOfRepeatedIdentities) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(5, "FIRST"));
  db.AppendSatellite(MakeSatellite(5, "SECOND"));
  db.AppendTransponder(MakeTransponder(5, 7, 11000));
  db.AppendTransponder(MakeTransponder(5, 7, 12000));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 5, "TV"));
  db.Renumber();
  EXPECT_EQ(TpSatIds(db), (std::vector<int>{1, 1}));  // SatID 5 is the later satellite's
  ASSERT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.TvPrograms().front().SatID(), 1);
  EXPECT_EQ(db.TvPrograms().front().TpID(), 1);  // TpID 7 is the later transponder's
}

// Both programs get SatID 3 from the first transponder with TpID 7. The radio program's own SatID
// 4 fits the second one, but it plays no part in the choice. No satellites are needed for this
// step.
TEST(ChannelDatabase, RederiveTakesTheFirstTransponderOfARepeatedTpId) {
  ChannelDatabase db;
  db.AppendTransponder(MakeTransponder(3, 7, 11000));
  db.AppendTransponder(MakeTransponder(4, 7, 12000));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 9, "TV"));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(7, 4, "Radio"));
  db.RederiveProgramSatIDs();
  EXPECT_EQ(db.TvPrograms().front().SatID(), 3);
  EXPECT_EQ(db.RadioPrograms().front().SatID(), 3);
}

// The lowest unused number is given out, so removing 2 from 0 to 4 makes 2 free again. SatIDs run
// out once 0 to 59 are taken, TpIDs once 0 to 1999 are.
TEST(ChannelDatabase, NextFreeIdsReuseGapsAndReportExhaustion) {
  ChannelDatabase db;
  for (int id = 0; id < 5; ++id) db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(id)));
  db.Remove(db.FindSatellite(2));
  EXPECT_EQ(db.NextFreeSatID(), 2);
  for (int id = 5; id < 60; ++id) db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(id)));
  // Number 2 is taken again by a record at the end of the list, so the search has to go by the IDs
  // in use, not by list positions.
  db.AppendSatellite(MakeSatellite(2));
  EXPECT_EQ(db.NextFreeSatID(), kNoFreeSatID);

  for (int id = 0; id < 2000; ++id) db.AppendTransponder(MakeTransponder(0, static_cast<uint16_t>(id)));
  EXPECT_EQ(db.NextFreeTpID(), kNoFreeTpID);
  db.Remove(db.FindTransponder(1234));
  EXPECT_EQ(db.NextFreeTpID(), 1234);
}

// Transponder 4 gives its SatID 1 to the programs on it. No transponder has TpID 8, so that
// program keeps SatID 9 until Renumber removes it.
TEST(ChannelDatabase, RederiveKeepsProgramsWithoutTransponder) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(1));
  db.AppendTransponder(MakeTransponder(1, 4));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(4, 9));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(8, 9));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(4, 3));
  db.RederiveProgramSatIDs();
  EXPECT_EQ(db.TvPrograms().front().SatID(), 1);
  EXPECT_EQ(db.TvPrograms().back().SatID(), 9);
  EXPECT_EQ(db.RadioPrograms().front().SatID(), 1);
  db.Renumber();
  EXPECT_EQ(db.TvCount(), 1);
}

// Transponder 4 exists, but the program's own SatID 6 has no satellite, and that is enough for
// Renumber to remove it. Normalize avoids this for programs with a stale SatID by deriving it
// again first.
TEST(ChannelDatabase, RenumberRemovesRadioProgramsOfUnknownSatellites) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(1));
  db.AppendTransponder(MakeTransponder(1, 4));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(4, 6));
  db.Renumber();
  EXPECT_EQ(db.RadioCount(), 0);
}

TEST(ChannelDatabase, NormalizeOfEmptyDatabaseChangesNothing) {
  ChannelDatabase db;
  db.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(db.SatelliteCount() + db.TransponderCount() + db.TvCount() + db.RadioCount(), 0);
}

// The IDs are set to 0, the number the first record gets anyway, so renumbering has nothing to
// change and the patterned records must come out equal in every byte.
TEST(ChannelDatabase, NormalizeKeepsUninterpretedBytes) {
  ChannelDatabase db;
  SatelliteRecord sat = testing::PatternRecord<SatelliteRecord>(1);
  sat.SetSatID(0);
  TransponderRecord tp = testing::PatternRecord<TransponderRecord>(2);
  tp.SetSatID(0);
  tp.SetTpID(0);
  ProgramRecord prog = testing::PatternRecord<ProgramRecord>(3);
  prog.SetTpID(0);
  prog.SetSatID(0);
  db.AppendSatellite(sat);
  db.AppendTransponder(tp);
  // A second transponder is needed because a list of one is not regrouped, and the patterned
  // record would then skip that step.
  db.AppendTransponder(MakeTransponder(0, 1));
  db.AppendProgram(ProgramListKind::Tv, prog);
  db.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(db.Satellites().front(), sat);
  EXPECT_EQ(db.Transponders().front(), tp);
  EXPECT_EQ(db.TvPrograms().front(), prog);
}

// Callers may hold on to a node while others are removed, while it is moved itself and while its
// record is replaced: the handle follows the record, not the position. Only the handle of a
// removed node, here `second`, must not be used again.
TEST(ChannelDatabase, NodesStayValidWhileOtherNodesChange) {
  ChannelDatabase db;
  const SatelliteNode first = db.AppendSatellite(MakeSatellite(0, "A"));
  const SatelliteNode second = db.AppendSatellite(MakeSatellite(1, "B"));
  db.AppendSatellite(MakeSatellite(2, "C"));
  db.Remove(second);
  db.MoveBefore(first, db.Satellites().end());
  EXPECT_EQ(first->Name(), "A");
  EXPECT_EQ(db.Satellites().back().Name(), "A");
  db.Replace(first, MakeSatellite(0, "A2"));
  EXPECT_EQ(first->Name(), "A2");
}

}  // namespace
}  // namespace tivane
