// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/TransponderUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::BuildCleanList;
using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// The data: the clean list, with a locked favourite on "RTL" and a fourth transponder on Astra
// (11778 V) carrying "Gone TV".
ChannelDatabase Current() {
  ChannelDatabase db = BuildCleanList();
  // The record is edited as a copy and put back with Replace; changing the copy alone would leave
  // the list as it was.
  ProgramRecord rtl = *std::next(db.TvPrograms().begin());
  rtl.SetLock(1);
  rtl.SetFavourite(0x05);
  db.Replace(ProgramListKind::Tv, std::next(db.TvPrograms().begin()), rtl);
  db.AppendTransponder(MakeTransponder(0, 3, 11778000, 27500, 1));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(3, 0, "Gone TV", 7));
  return db;
}

// A newer list of 19.2E and 28.2E: 11494 H unchanged, 12187 H moved to 12188.5 with 29700,
// 10729 V new (listed twice), 11778 V no longer there.
ChannelDatabase Newer() {
  ChannelDatabase db;
  // Satellite ids, transponder ids and even the satellite's name differ from the current data, so
  // the two lists can only be brought together by position and tuning.
  db.AppendSatellite(MakeSatellite(4, "19.2E Astra 1N", 192));
  db.AppendSatellite(MakeSatellite(5, "28.2E Astra 2", 282));
  db.AppendTransponder(MakeTransponder(4, 10, 11494000, 22000, 0));
  // It is 1.5 MHz and 2200 kS/s away from the current 12187 H27500, close enough to count as the
  // same transponder changed, not as one gone and another new.
  db.AppendTransponder(MakeTransponder(4, 11, 12188500, 29700, 0));
  db.AppendTransponder(MakeTransponder(4, 12, 10729000, 22000, 1));
  // The repeated entry must not give a second "new" line in the plan.
  db.AppendTransponder(MakeTransponder(4, 13, 10729000, 22000, 1));
  db.AppendTransponder(MakeTransponder(5, 14, 10714000, 22000, 0));
  return db;
}

std::vector<std::string> Described(const UpdatePlan& plan) {
  std::vector<std::string> lines;
  for (const TransponderChange& c : plan.changes) {
    // The sign at the end shows the tick: "+" will be applied, "-" will not.
    lines.push_back(DescribeChange(c) + (c.apply ? " +" : " -"));
  }
  return lines;
}

TEST(TransponderUpdate, TheChangeListNamesNewChangedAndGone) {
  const UpdatePlan plan = PlanTransponderUpdate(Current(), Newer());
  // New and changed transponders start ticked, a gone one does not, since removing it takes its
  // programs along. Frequencies are shown in whole MHz with the rest cut off, so 12188500 reads
  // 12188.
  EXPECT_EQ(Described(plan), (std::vector<std::string>{
                                 "new: 19.2E Astra: 10729 V22000 +",
                                 "changed: 19.2E Astra: 12187 H27500 -> 12188 H29700 (1 programs) +",
                                 "gone: 19.2E Astra: 11778 V27500 (1 programs) -",
                             }));
  // The current data has no satellite at 28.2E, so its transponder gives no change and the
  // position is reported instead.
  EXPECT_EQ(plan.unknownPositions, std::vector<int>{282});
  // The last argument limits the plan to the given positions. With 130 nothing of Astra is
  // compared; with 192 the list's 28.2E is left out and no longer reported as unknown.
  EXPECT_TRUE(PlanTransponderUpdate(Current(), Newer(), {130}).changes.empty());
  EXPECT_EQ(PlanTransponderUpdate(Current(), Newer(), {192}).unknownPositions, std::vector<int>{});
}

TEST(TransponderUpdate, ApplyingKeepsEveryProgramLinkedAndInOrder) {
  ChannelDatabase db = Current();
  const ChannelDatabase before = db;
  const UpdatePlan plan = PlanTransponderUpdate(db, Newer(), {192});
  const UpdateResult result = ApplyTransponderUpdate(db, plan);
  EXPECT_EQ(result.Describe(), "1 transponders added, 1 changed, 0 removed with 0 programs");
  EXPECT_TRUE(db.Modified());
  // The programs are byte for byte what they were, in their order.
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    // Programs refer to their transponder by TpID, so a retuned transponder that keeps its id
    // leaves the program bytes untouched. Both ends are passed so that a difference in length
    // fails too.
    EXPECT_TRUE(std::equal(db.Programs(kind).begin(), db.Programs(kind).end(),
                           before.Programs(kind).begin(), before.Programs(kind).end(),
                           [](const ProgramRecord& a, const ProgramRecord& b) {
                             return a.Bytes() == b.Bytes();
                           }));
  }
  // The changed transponder kept its TpID; the new one follows Astra's last transponder.
  std::vector<std::string> transponders;
  for (const TransponderRecord& t : db.Transponders()) {
    transponders.push_back(std::to_string(t.TpID()) + ":" + std::to_string(t.Freq()) + "/" +
                           std::to_string(t.SymbolRate()) + "@" + std::to_string(t.SatID()));
  }
  // The added transponder does not keep id 12 and satellite 4 from the newer list: it gets the
  // unused id 4 and the current id 0 of Astra.
  EXPECT_EQ(transponders, (std::vector<std::string>{"0:11494000/22000@0", "1:12188500/29700@0",
                                                    "2:11034000/27500@1", "3:11778000/27500@0",
                                                    "4:10729000/22000@0"}));
}

TEST(TransponderUpdate, AGoneTransponderGoesWithItsProgramsOnlyWhenTicked) {
  ChannelDatabase db = Current();
  UpdatePlan plan = PlanTransponderUpdate(db, Newer(), {192});
  // Turns the default ticks round, so only the removal is carried out and the new and changed
  // entries must have no effect.
  for (TransponderChange& c : plan.changes) c.apply = c.kind == TransponderChange::Kind::Gone;
  const UpdateResult result = ApplyTransponderUpdate(db, plan);
  EXPECT_EQ(result.removedPrograms, std::vector<std::string>{"Gone TV"});
  EXPECT_EQ(result.Describe(), "0 transponders added, 0 changed, 1 removed with 1 programs");
  // Of four transponders and four TV programs three remain each, because the program on the
  // removed transponder goes with it.
  EXPECT_EQ(db.TransponderCount(), 3);
  EXPECT_EQ(db.TvCount(), 3);
  EXPECT_EQ(std::next(db.Transponders().begin())->Freq(), 12187000u) << "not ticked: unchanged";
}

}  // namespace
}  // namespace tivane
