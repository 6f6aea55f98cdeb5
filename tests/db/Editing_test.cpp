#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/Editing.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

std::string SatelliteNames(const ChannelDatabase& db) {
  std::string names;
  for (const SatelliteRecord& s : db.Satellites()) names += s.Name();
  return names;
}

SatelliteNode NodeNamed(const ChannelDatabase& db, char name) {
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) {
    if (it->Name() == std::string(1, name)) return it;
  }
  return db.Satellites().end();
}

struct MoveCase {
  const char* dragged;
  char target;  // 0: past the last row
  const char* expected;
};

TEST(Editing, MoveGathersDraggedRecordsAroundTheTarget) {
  const MoveCase cases[] = {
      {"DE", 'B', "ADEBCF"}, {"BC", 'E', "ADBCEF"}, {"BCD", 'C', "ABCDEF"},
      {"ACF", 'C', "BACFDE"}, {"B", 'F', "ACDEBF"}, {"AB", 0, "CDEFAB"},
      {"EF", 'A', "EFABCD"},
  };
  for (const MoveCase& c : cases) {
    ChannelDatabase db;
    for (char name : std::string("ABCDEF")) {
      db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(name), std::string(1, name)));
    }
    std::vector<SatelliteNode> dragged;
    for (char name : std::string(c.dragged)) dragged.push_back(NodeNamed(db, name));
    const SatelliteNode target = c.target ? NodeNamed(db, c.target) : db.Satellites().end();
    MoveSatellites(db, dragged, target);
    EXPECT_EQ(SatelliteNames(db), c.expected) << c.dragged << " onto " << c.target;
    EXPECT_FALSE(db.Modified());
  }
}

TEST(Editing, MoveProgramsWithinTheirList) {
  ChannelDatabase db;
  std::vector<ProgramNode> nodes;
  for (int i = 0; i < 4; ++i) {
    nodes.push_back(db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, std::to_string(i))));
  }
  MovePrograms(db, ProgramListKind::Radio, {nodes[3]}, nodes[0]);
  std::string order;
  for (const ProgramRecord& p : db.RadioPrograms()) order += p.ProgName();
  EXPECT_EQ(order, "3012");
}

// One satellite with 3 transponders and 7 TV and 3 radio programs, next to a second satellite.
ChannelDatabase TwoSatellites() {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "keep"));
  db.AppendSatellite(MakeSatellite(1, "drop"));
  db.AppendTransponder(MakeTransponder(0, 0));
  for (uint16_t tp = 1; tp <= 3; ++tp) db.AppendTransponder(MakeTransponder(1, tp));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0));
  for (int i = 0; i < 7; ++i) db.AppendProgram(ProgramListKind::Tv, MakeProgram(1 + i % 3, 1));
  for (int i = 0; i < 3; ++i) db.AppendProgram(ProgramListKind::Radio, MakeProgram(1 + i, 1));
  return db;
}

TEST(Editing, SatelliteDeleteCascades) {
  ChannelDatabase db = TwoSatellites();
  EXPECT_EQ(DeleteSatellite(db, db.FindSatellite(1), DeleteMode::Normal), 14);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TransponderCount(), 1);
  EXPECT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.RadioCount(), 0);
}

TEST(Editing, ProgramsOnlyDeleteKeepsSatelliteAndTransponders) {
  ChannelDatabase db = TwoSatellites();
  EXPECT_EQ(DeleteSatellite(db, db.FindSatellite(1), DeleteMode::ProgramsOnly), 10);
  EXPECT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.TransponderCount(), 4);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 1);

  ChannelDatabase other = TwoSatellites();
  EXPECT_EQ(DeleteTransponder(other, other.FindTransponder(2), DeleteMode::ProgramsOnly), 3);
  EXPECT_EQ(other.TransponderCount(), 4);
}

TEST(Editing, TransponderDeleteReachesBothProgramLists) {
  ChannelDatabase db = TwoSatellites();
  db.SetCurrentProgramList(ProgramListKind::Radio);
  EXPECT_EQ(DeleteTransponder(db, db.FindTransponder(1), DeleteMode::Normal), 5);
  EXPECT_EQ(db.TvCount(), 5);
  EXPECT_EQ(db.RadioCount(), 2);
  EXPECT_EQ(db.NextFreeTpID(), 1);

  EXPECT_EQ(DeleteProgram(db, db.RadioPrograms().begin()), 1);
  EXPECT_EQ(db.RadioCount(), 1);
  EXPECT_EQ(db.TvCount(), 5);
}

TEST(Editing, QuestionsByContextAndMode) {
  EXPECT_STREQ(DeleteQuestion(SelectionContext::Satellite, DeleteMode::Normal),
               "Transponders and programs under this satellite will be also deleted,are you sure?");
  EXPECT_STREQ(DeleteQuestion(SelectionContext::Transponder, DeleteMode::ProgramsOnly),
               "Programs under this transponder will be deleted,are you sure?");
  EXPECT_STREQ(DeleteQuestion(SelectionContext::Program, DeleteMode::ProgramsOnly),
               "Programs select will be deleted,are you sure?");
}

TEST(Editing, CountsAndLabels) {
  const ChannelDatabase db = TwoSatellites();
  const SatelliteCounts counts = CountsForSatellite(db, 1);
  EXPECT_EQ(counts.transponders, 3);
  EXPECT_EQ(counts.tv, 7);
  EXPECT_EQ(counts.radio, 3);

  EXPECT_EQ(TransponderLabel(MakeTransponder(0, 0, 11778999, 27500, 0)), "11778 H27500");
  EXPECT_EQ(TransponderLabel(MakeTransponder(0, 0, 12000000, 22000, 2)), "12000 V22000");
  EXPECT_EQ(TransponderLabel(db, 99), "");
}

}  // namespace
}  // namespace tivane
