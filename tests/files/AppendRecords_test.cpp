// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AppendRecords.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// Tests the appending of one channel database to another, where satellites and transponders whose
// IDs are already taken get new ones. Transponders and programs that link to a renumbered record
// must follow it, and records for which no ID is left are dropped together with what hangs on
// them. Nothing collides in an empty target, so there every record must arrive unchanged.
TEST(AppendRecords, IntoAnEmptyDatabaseKeepsEveryIdentity) {
  const ChannelDatabase from = testing::BuildDatabase(3, 6, 10, true);
  ChannelDatabase into;
  AppendRecords(from, into);
  EXPECT_EQ(into.Satellites(), from.Satellites());
  EXPECT_EQ(into.Transponders(), from.Transponders());
  EXPECT_EQ(into.TvPrograms(), from.TvPrograms());
  EXPECT_EQ(into.RadioPrograms(), from.RadioPrograms());
}

TEST(AppendRecords, CollidingIdentitiesMoveAndTheLinksFollow) {
  ChannelDatabase into;
  // IDs 0 and 2 leave a gap at 1, which shows that a colliding record takes the lowest free ID and
  // not the one after the highest.
  into.AppendSatellite(MakeSatellite(0, "Old 0"));
  into.AppendSatellite(MakeSatellite(2, "Old 2"));
  into.AppendTransponder(MakeTransponder(0, 0));
  into.AppendTransponder(MakeTransponder(2, 1));

  ChannelDatabase from;
  from.AppendSatellite(MakeSatellite(0, "New 0"));  // collides: becomes 1
  from.AppendSatellite(MakeSatellite(1, "New 1"));  // 1 is now taken: becomes 3
  from.AppendSatellite(MakeSatellite(5, "New 5"));  // free: stays 5
  from.AppendTransponder(MakeTransponder(1, 0));    // TpID 0 collides: becomes 2
  from.AppendTransponder(MakeTransponder(0, 7));    // free: stays 7
  from.AppendTransponder(MakeTransponder(9, 1));    // of no satellite; TpID 1 collides: 3
  from.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 1, "on tp 0"));
  from.AppendProgram(ProgramListKind::Radio, MakeProgram(7, 0, "on tp 7"));

  AppendRecords(from, into);
  std::vector<int> satIds;
  for (const SatelliteRecord& s : into.Satellites()) satIds.push_back(s.SatID());
  EXPECT_EQ(satIds, (std::vector<int>{0, 2, 1, 3, 5}));
  std::vector<std::pair<int, int>> tps;
  for (const TransponderRecord& t : into.Transponders()) tps.push_back({t.SatID(), t.TpID()});
  // Links are translated once, from the old ID. The transponder of old satellite 0 goes to 1 and
  // stays there, although old satellite 1 itself became 3. Satellite 9 does not exist, so that
  // link keeps its value.
  EXPECT_EQ(tps, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {3, 2}, {1, 7}, {9, 3}}));
  // The program named transponder 0 and satellite 1, and both links now lead to the moved records,
  // 2 and 3.
  EXPECT_EQ(into.TvPrograms().front().TpID(), 2);
  EXPECT_EQ(into.TvPrograms().front().SatID(), 3);
  EXPECT_EQ(into.RadioPrograms().front().TpID(), 7);
  EXPECT_EQ(into.RadioPrograms().front().SatID(), 1);
}

// 150 satellites, each with one transponder and one program named after it.
ChannelDatabase NamedSatellites(const std::string& prefix) {
  ChannelDatabase db;
  for (int i = 0; i < 150; ++i) {
    const std::string name = prefix + std::to_string(i);
    db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(i), name));
    db.AppendTransponder(MakeTransponder(static_cast<uint8_t>(i), static_cast<uint16_t>(i)));
    // The program carries its satellite's name, so a wrong link can be found after renumbering by
    // comparing names.
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(static_cast<uint16_t>(i), static_cast<uint8_t>(i), name));
  }
  return db;
}

TEST(AppendRecords, WithNoFreeIdentityASatelliteIsLeftOutWithWhatLinksToIt) {
  ChannelDatabase into = NamedSatellites("A");
  const LeftOutRecords leftOut = AppendRecords(NamedSatellites("B"), into);
  // 256 SatIDs: 150 kept by the first file, 106 for the second; 44 satellites left out.
  EXPECT_EQ(leftOut.satellites, 44);
  // Each satellite has one transponder and one program, so 44 of each go with the satellites left
  // out.
  EXPECT_EQ(leftOut.transponders, 44);
  EXPECT_EQ(leftOut.programs, 44);
  EXPECT_EQ(into.SatelliteCount(), 256);
  EXPECT_EQ(into.TransponderCount(), 256);
  ASSERT_EQ(into.TvCount(), 256);
  // Every program still names its own satellite, through its transponder too.
  for (const ProgramRecord& p : into.TvPrograms()) {
    const SatelliteNode sat = into.FindSatellite(p.SatID());
    ASSERT_NE(sat, into.Satellites().end()) << p.ProgName();
    EXPECT_EQ(sat->Name(), p.ProgName());
    // Programs find their transponder by TpID alone, so exactly one transponder may carry each ID.
    int carriers = 0;
    for (const TransponderRecord& t : into.Transponders()) {
      if (t.TpID() == p.TpID()) {
        ++carriers;
        EXPECT_EQ(t.SatID(), p.SatID()) << p.ProgName();
      }
    }
    EXPECT_EQ(carriers, 1) << p.ProgName();
  }
}

}  // namespace
}  // namespace tivane
