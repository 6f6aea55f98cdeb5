#include "files/AppendRecords.h"

#include <gtest/gtest.h>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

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
  EXPECT_EQ(tps, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {3, 2}, {1, 7}, {9, 3}}));
  EXPECT_EQ(into.TvPrograms().front().TpID(), 2);
  EXPECT_EQ(into.TvPrograms().front().SatID(), 3);
  EXPECT_EQ(into.RadioPrograms().front().TpID(), 7);
  EXPECT_EQ(into.RadioPrograms().front().SatID(), 1);
}

}  // namespace
}  // namespace tivane
