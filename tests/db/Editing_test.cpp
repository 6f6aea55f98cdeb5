// SPDX-License-Identifier: GPL-3.0-or-later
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

// Exercises the editing operations on a ChannelDatabase: moving and dropping rows, cascading
// deletes, proposing and adding records, and storing edited ones. The tests build small databases,
// take nodes or records from them, call the free functions and compare the resulting order,
// counts, return values or refusal texts. The Modified flag runs through them: plain moves and
// refused additions leave it clear, while drops, an added satellite and edits set it. A node
// belongs to the database it came from, so the table-driven tests build a new database and look
// its nodes up again for each case.
std::string SatelliteNames(const ChannelDatabase& db) {
  std::string names;
  for (const SatelliteRecord& s : db.Satellites()) names += s.Name();
  return names;
}

// An unknown letter gives end(), which as a move target means past the last row, so the letters in
// the case tables must be ones from A to F.
SatelliteNode NodeNamed(const ChannelDatabase& db, char name) {
  for (auto it = db.Satellites().begin(); it != db.Satellites().end(); ++it) {
    if (it->Name() == std::string(1, name)) return it;
  }
  return db.Satellites().end();
}

// Satellites named A to F, in that order.
ChannelDatabase SatellitesAToF() {
  ChannelDatabase db;
  // Wrapping the literal in std::string leaves out its terminating NUL, which a loop over the char
  // array itself would also visit.
  for (char name : std::string("ABCDEF")) {
    // The character code doubles as the satellite ID, 65 for A up to 70 for F, so the IDs are
    // unique.
    db.AppendSatellite(MakeSatellite(static_cast<uint8_t>(name), std::string(1, name)));
  }
  return db;
}

struct MoveCase {
  const char* dragged;
  char target;  // 0: past the last row
  const char* expected;
};

// The dragged records end up side by side in front of the target. If the target is itself dragged,
// they gather around it and keep their order.
TEST(Editing, MoveGathersDraggedRecordsAroundTheTarget) {
  // "ACF" onto C shows both sides: A comes up to C from above and F from below, while B, D and E
  // keep their order, giving BACFDE. "BCD" onto C is already gathered, so nothing changes.
  const MoveCase cases[] = {
      {"DE", 'B', "ADEBCF"}, {"BC", 'E', "ADBCEF"}, {"BCD", 'C', "ABCDEF"},
      {"ACF", 'C', "BACFDE"}, {"B", 'F', "ACDEBF"}, {"AB", 0, "CDEFAB"},
      {"EF", 'A', "EFABCD"},
  };
  for (const MoveCase& c : cases) {
    ChannelDatabase db = SatellitesAToF();
    std::vector<SatelliteNode> dragged;
    for (char name : std::string(c.dragged)) dragged.push_back(NodeNamed(db, name));
    const SatelliteNode target = c.target ? NodeNamed(db, c.target) : db.Satellites().end();
    MoveSatellites(db, dragged, target);
    EXPECT_EQ(SatelliteNames(db), c.expected) << c.dragged << " onto " << c.target;
    // A move by itself does not mark the data; DropRows, tested further down, does.
    EXPECT_FALSE(db.Modified());
  }
}

TEST(Editing, MoveProgramsWithinTheirList) {
  ChannelDatabase db;
  std::vector<ProgramNode> nodes;
  for (int i = 0; i < 4; ++i) {
    // The nodes returned here are used only after all four appends, so an append must leave
    // earlier nodes valid.
    nodes.push_back(db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, std::to_string(i))));
  }
  MovePrograms(db, ProgramListKind::Radio, {nodes[3]}, nodes[0]);
  std::string order;
  for (const ProgramRecord& p : db.RadioPrograms()) order += p.ProgName();
  EXPECT_EQ(order, "3012");
}

// The row numbers in a drop, both the dragged ones and the target, count from 0 within shown, not
// within the full list of satellites.
struct DropCase {
  const char* shown;  // the table's rows, a filter may show only some
  std::vector<RowDrop> drops;
  const char* expected;
};

TEST(Editing, DropsRunInTurnOnTheRowsOfTheTableAndMarkTheDataModified) {
  // In the last case the first drop puts A before D, giving BCADEF. The second still means F and B
  // by rows 5 and 1, giving FBCADE; counted afresh, row 1 would be C. In the second case row 2 of
  // "BDF" is F and row 0 is B, so F lands between A and B although A is not shown.
  const DropCase cases[] = {
      {"ABCDEF", {{{3, 4}, 1}}, "ADEBCF"},
      {"BDF", {{{2}, 0}}, "AFBCDE"},
      {"BDF", {{{0}, 3}}, "ACDEFB"},  // past the table's last row: the end of the list
      {"ABCDEF", {{{0}, 3}, {{5}, 1}}, "FBCADE"},  // rows of the table before the first drop
  };
  for (const DropCase& c : cases) {
    ChannelDatabase db = SatellitesAToF();
    std::vector<SatelliteNode> shown;
    for (char name : std::string(c.shown)) shown.push_back(NodeNamed(db, name));
    DropRows(db, shown, c.drops);
    EXPECT_EQ(SatelliteNames(db), c.expected) << c.shown;
    EXPECT_TRUE(db.Modified()) << c.shown;
  }
}

TEST(Editing, ADropOfProgramsStaysInItsList) {
  ChannelDatabase db;
  std::vector<ProgramNode> radio;
  for (int i = 0; i < 4; ++i) {
    radio.push_back(db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, std::to_string(i))));
    // TV programs are appended in between, so a drop that reached into the wrong list would
    // disturb their order.
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "tv" + std::to_string(i)));
  }
  DropRows(db, ProgramListKind::Radio, radio, {{{3}, 0}});
  std::string order;
  for (const ProgramRecord& p : db.RadioPrograms()) order += p.ProgName();
  EXPECT_EQ(order, "3012");
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "tv0");
  EXPECT_TRUE(db.Modified());
}

// One satellite with 3 transponders and 7 TV and 3 radio programs, next to a second satellite.
ChannelDatabase TwoSatellites() {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "keep"));
  db.AppendSatellite(MakeSatellite(1, "drop"));
  db.AppendTransponder(MakeTransponder(0, 0));
  for (uint16_t tp = 1; tp <= 3; ++tp) db.AppendTransponder(MakeTransponder(1, tp));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0));
  // Seven programs over three transponders: i % 3 gives transponder 1 three of them (i = 0, 3, 6)
  // and transponders 2 and 3 two each. The delete tests count on this split.
  for (int i = 0; i < 7; ++i) db.AppendProgram(ProgramListKind::Tv, MakeProgram(1 + i % 3, 1));
  for (int i = 0; i < 3; ++i) db.AppendProgram(ProgramListKind::Radio, MakeProgram(1 + i, 1));
  return db;
}

TEST(Editing, SatelliteDeleteCascades) {
  ChannelDatabase db = TwoSatellites();
  // The return value counts every record removed: 1 satellite + 3 transponders + 7 TV + 3 radio
  // programs = 14.
  EXPECT_EQ(DeleteSatellite(db, db.FindSatellite(1), DeleteMode::Normal), 14);
  EXPECT_EQ(db.SatelliteCount(), 1);
  EXPECT_EQ(db.TransponderCount(), 1);
  EXPECT_EQ(db.TvCount(), 1);
  EXPECT_EQ(db.RadioCount(), 0);
}

TEST(Editing, ProgramsOnlyDeleteKeepsSatelliteAndTransponders) {
  ChannelDatabase db = TwoSatellites();
  // Only the 7 TV and 3 radio programs go; the one program left is that of satellite 0.
  EXPECT_EQ(DeleteSatellite(db, db.FindSatellite(1), DeleteMode::ProgramsOnly), 10);
  EXPECT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.TransponderCount(), 4);
  EXPECT_EQ(db.TvCount() + db.RadioCount(), 1);

  // A new database is needed because the call above has already removed the programs of
  // transponder 2, which here are 2 TV and 1 radio.
  ChannelDatabase other = TwoSatellites();
  EXPECT_EQ(DeleteTransponder(other, other.FindTransponder(2), DeleteMode::ProgramsOnly), 3);
  EXPECT_EQ(other.TransponderCount(), 4);
}

TEST(Editing, TransponderDeleteReachesBothProgramLists) {
  ChannelDatabase db = TwoSatellites();
  // 1 transponder + 3 TV + 1 radio = 5, which leaves 8 - 3 = 5 TV and 2 radio programs.
  EXPECT_EQ(DeleteTransponder(db, db.FindTransponder(1), DeleteMode::Normal), 5);
  EXPECT_EQ(db.TvCount(), 5);
  EXPECT_EQ(db.RadioCount(), 2);
  // Transponders 0, 2 and 3 remain, so the deleted ID is the smallest free one again.
  EXPECT_EQ(db.NextFreeTpID(), 1);

  EXPECT_EQ(DeleteProgram(db, ProgramListKind::Radio, db.RadioPrograms().begin()), 1);
  EXPECT_EQ(db.RadioCount(), 1);
  EXPECT_EQ(db.TvCount(), 5);
}

TEST(Editing, QuestionsByContextAndMode) {
  // EXPECT_STREQ compares the characters, where EXPECT_EQ on C strings would compare pointers.
  // Wording and spacing must match exactly.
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

  // The kHz part is cut off, not rounded: 11778999 gives 11778. Polarisation 0 reads H and 2 reads
  // V.
  EXPECT_EQ(TransponderLabel(MakeTransponder(0, 0, 11778999, 27500, 0)), "11778 H27500");
  EXPECT_EQ(TransponderLabel(MakeTransponder(0, 0, 12000000, 22000, 2)), "12000 V22000");
  // An ID that no transponder has gives an empty label instead of failing.
  EXPECT_EQ(TransponderLabel(db, 99), "");
}

TEST(Editing, AddTakesTheSmallestFreeIdentities) {
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "A"));
  db.AppendSatellite(MakeSatellite(2, "B"));
  db.AppendTransponder(MakeTransponder(0, 1));
  const AddProposal<SatelliteRecord> sat = ProposeSatellite(db);
  ASSERT_EQ(sat.refusal, nullptr);
  // Satellites 0 and 2 exist, so the gap at 1 is proposed before 3.
  EXPECT_EQ(sat.record, SatelliteRecord::NewDefault(1));
  const AddProposal<TransponderRecord> tp = ProposeTransponder(db, db.Satellites().back());
  ASSERT_EQ(tp.refusal, nullptr);
  // The new transponder belongs to satellite 2, the last in the list, and takes ID 0 because only
  // 1 is in use.
  EXPECT_EQ(tp.record, TransponderRecord::NewDefault(2, 0));

  const AddResult<SatelliteNode> added = AddSatellite(db, sat.record);
  ASSERT_TRUE(added.Added());
  EXPECT_EQ(added.node->SatID(), 1);
  EXPECT_TRUE(db.Modified());
  EXPECT_EQ(ProposeSatellite(db).record.SatID(), 3);
}

TEST(Editing, AddedProgramIsFlaggedForItsList) {
  for (ProgramListKind list : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    ChannelDatabase db;
    // This transponder is not in the database: the proposal takes its IDs from the record passed
    // in.
    const TransponderRecord tp = MakeTransponder(3, 7);
    const AddProposal<ProgramRecord> proposal = ProposeProgram(db, tp, list);
    ASSERT_EQ(proposal.refusal, nullptr);
    EXPECT_EQ(proposal.record.TpID(), 7);
    EXPECT_EQ(proposal.record.SatID(), 3);
    EXPECT_EQ(proposal.record.ListKind(), list);
    // Whatever the record says, the list it goes to decides the flag.
    ProgramRecord edited = proposal.record;
    edited.SetRadio(list == ProgramListKind::Tv ? 1 : 0);
    const AddResult<ProgramNode> added = AddProgram(db, list, edited);
    ASSERT_TRUE(added.Added());
    EXPECT_EQ(added.node->ListKind(), list);
    EXPECT_EQ(db.Programs(list).size(), 1u);
  }
}

TEST(Editing, AddedTransponderIsRegroupedInTheOrderGiven) {
  for (TransponderOrder order : {TransponderOrder::AsListed, TransponderOrder::ByFrequency}) {
    ChannelDatabase db;
    db.AppendSatellite(MakeSatellite(0, "A"));
    db.AppendSatellite(MakeSatellite(1, "B"));
    db.AppendTransponder(MakeTransponder(0, 0, 12000000));
    db.AppendTransponder(MakeTransponder(1, 1, 11000000));
    const AddResult<TransponderNode> added =
        AddTransponder(db, MakeTransponder(0, 2, 10000000), order);
    ASSERT_TRUE(added.Added());
    EXPECT_EQ(added.node->TpID(), 2);
    std::vector<int> tpIds;
    for (const TransponderRecord& t : db.Transponders()) tpIds.push_back(t.TpID());
    // Both orders keep satellite 0's transponders ahead of satellite 1's. By frequency, 10000000
    // goes before 12000000 within satellite 0, yet the 11000000 of satellite 1 stays last; a sort
    // over the whole list would give 2, 1, 0.
    EXPECT_EQ(tpIds, order == TransponderOrder::ByFrequency ? (std::vector<int>{2, 0, 1})
                                                            : (std::vector<int>{0, 2, 1}));
  }
}

TEST(Editing, AddRefusesAtTheCapacityLimits) {
  ChannelDatabase full;
  for (int i = 0; i < kMaxSatellites; ++i) full.AppendSatellite(MakeSatellite(i));
  for (int i = 0; i < kMaxTransponders; ++i) full.AppendTransponder(MakeTransponder(0, i));
  for (int i = 0; i < kMaxPrograms; ++i) {
    // The programs alternate between the lists, so neither reaches kMaxPrograms alone: the limit
    // holds for TV and radio together.
    full.AppendProgram(i % 2 ? ProgramListKind::Radio : ProgramListKind::Tv, MakeProgram(0, 0));
  }
  const SatelliteRecord& sat = full.Satellites().front();
  const TransponderRecord& tp = full.Transponders().front();
  EXPECT_STREQ(ProposeSatellite(full).refusal, "Too much satellites in currrent data.");
  EXPECT_STREQ(ProposeTransponder(full, sat).refusal, "Too much transponders in currrent data.");
  EXPECT_STREQ(ProposeProgram(full, tp, ProgramListKind::Tv).refusal,
               "Too much programs in currrent data.");
  // The Add functions check the limit themselves and do not rely on a proposal having been made
  // first.
  EXPECT_STREQ(AddSatellite(full, sat).refusal, "Too much satellites in currrent data.");
  EXPECT_STREQ(AddTransponder(full, tp, TransponderOrder::AsListed).refusal,
               "Too much transponders in currrent data.");
  EXPECT_STREQ(AddProgram(full, ProgramListKind::Radio, MakeProgram(0, 0)).refusal,
               "Too much programs in currrent data.");
  EXPECT_FALSE(full.Modified());
  EXPECT_EQ(full.SatelliteCount(), kMaxSatellites);
}

TEST(Editing, EditStoresTheRecordAndMarksModified) {
  ChannelDatabase db = TwoSatellites();
  // The edit is made on a copy, so the database changes only when EditSatellite stores it.
  SatelliteRecord renamed = *db.FindSatellite(1);
  renamed.SetName("renamed");
  EditSatellite(db, db.FindSatellite(1), renamed);
  EXPECT_EQ(db.FindSatellite(1)->Name(), "renamed");
  EXPECT_TRUE(db.Modified());

  ChannelDatabase other = TwoSatellites();
  ProgramRecord program = other.RadioPrograms().front();
  program.SetProgName("edited");
  EditProgram(other, ProgramListKind::Radio, other.RadioPrograms().begin(), program);
  EXPECT_EQ(other.RadioPrograms().front().ProgName(), "edited");
  EXPECT_TRUE(other.Modified());
}

}  // namespace
}  // namespace tivane
