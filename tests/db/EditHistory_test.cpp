// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/EditHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "db/ApplyOrder.h"
#include "db/BulkChanges.h"
#include "db/Editing.h"
#include "db/RowSort.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::MakeProgram;
using testing::MakeSatellite;
using testing::MakeTransponder;

// Every record of the four lists, in order, and the flags an undo restores.
struct Contents {
  std::vector<SatelliteRecord> satellites;
  std::vector<TransponderRecord> transponders;
  std::vector<ProgramRecord> tv;
  std::vector<ProgramRecord> radio;
  bool unlinkedImage = false;

  // Copies the records, so a snapshot stays as it was while the database is edited further.
  explicit Contents(const ChannelDatabase& db)
      : satellites(db.Satellites().begin(), db.Satellites().end()),
        transponders(db.Transponders().begin(), db.Transponders().end()),
        tv(db.TvPrograms().begin(), db.TvPrograms().end()),
        radio(db.RadioPrograms().begin(), db.RadioPrograms().end()),
        unlinkedImage(db.UnlinkedImage()) {}
  // Modified() is not compared here; the tests that care about it check it separately.
  bool operator==(const Contents& o) const {
    return satellites == o.satellites && transponders == o.transponders && tv == o.tv &&
           radio == o.radio && unlinkedImage == o.unlinkedImage;
  }
};

// Two satellites, three transponders, five TV and two radio programs.
ChannelDatabase SmallDatabase() {
  // The order is unsorted on purpose of the sort case: frequencies 11000000 and 10700000,
  // positions 192 and 130, and names from "Echo" to "Charlie" all change places when sorted.
  ChannelDatabase db;
  db.AppendSatellite(MakeSatellite(0, "North", 192));
  db.AppendSatellite(MakeSatellite(1, "South", 130));
  db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  db.AppendTransponder(MakeTransponder(0, 1, 10700000));
  db.AppendTransponder(MakeTransponder(1, 2, 12000000));
  const char* tvNames[] = {"Echo", "alpha", "Delta", "bravo", "Charlie"};
  // Transponder IDs run 0, 1, 2, 0, 1, and the programs on transponder 2 get satellite 1, which is
  // where that transponder lies. Service IDs fall from 50 to 46.
  for (int i = 0; i < 5; ++i) {
    db.AppendProgram(ProgramListKind::Tv,
                     MakeProgram(static_cast<uint16_t>(i % 3), i % 3 == 2 ? 1 : 0, tvNames[i],
                                 static_cast<uint16_t>(50 - i)));
  }
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0, "Wave", 7));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(2, 1, "Tide", 8));
  return db;
}

// Collects the nodes before anything moves, so that a caller can still name a record by its node
// after its row number has changed.
template <typename List>
std::vector<typename List::const_iterator> AllNodes(const List& list) {
  std::vector<typename List::const_iterator> nodes;
  for (auto it = list.begin(); it != list.end(); ++it) nodes.push_back(it);
  return nodes;
}

// Counts in the current order, so the same index can mean another program after a move or removal.
// The index must be below the list's size for the result to be dereferenced.
ProgramNode TvAt(const ChannelDatabase& db, int index) {
  return std::next(db.TvPrograms().begin(), index);
}

// An operation changes the database directly and knows nothing of the history; the tests commit
// the result afterwards as one step.
struct OperationCase {
  const char* name;
  std::function<void(ChannelDatabase&)> run;
};

// In an order that each can run on what the ones before it left.
const OperationCase kOperations[] = {
    {"edit a program",
     [](ChannelDatabase& db) {
       // Edits a copy and hands it back through Replace, so the change goes through the database.
       ProgramRecord r = *TvAt(db, 2);
       r.SetProgName("Renamed");
       db.Replace(ProgramListKind::Tv, TvAt(db, 2), r);
     }},
    {"add a program",
     [](ChannelDatabase& db) { db.AppendProgram(ProgramListKind::Radio, MakeProgram(1, 0)); }},
    {"drop two programs at the end",
     [](ChannelDatabase& db) {
       MovePrograms(db, ProgramListKind::Tv, {TvAt(db, 0), TvAt(db, 2)}, db.TvPrograms().end());
     }},
    {"sort every list",
     [](ChannelDatabase& db) {
       // Reorders three lists before a single commit, so one undo has to restore all of them.
       SortPrograms(db, ProgramListKind::Tv, AllNodes(db.TvPrograms()), ProgramSortKey::Name);
       SortTranspondersByFrequency(db, AllNodes(db.Transponders()));
       SortSatellitesByPosition(db, AllNodes(db.Satellites()));
     }},
    {"lock every program",
     [](ChannelDatabase& db) {
       ApplyBulkChange(db, ProgramListKind::Tv, AllNodes(db.TvPrograms()), {});
     }},
    {"apply the order of a reversed copy",
     [](ChannelDatabase& db) {
       ChannelDatabase reference = SmallDatabase();
       const std::vector<ProgramNode> nodes = AllNodes(reference.TvPrograms());
       // Moving each node to the end, last one first, reverses the list: Charlie, bravo, Delta,
       // alpha, Echo. The nodes were collected beforehand because the list's own order changes
       // during the loop.
       for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
         reference.MoveBefore(ProgramListKind::Tv, *it, reference.TvPrograms().end());
       }
       ApplyOrder(db, reference);
     }},
    {"delete the first and last programs",
     [](ChannelDatabase& db) {
       // The last program goes first. Removing row 0 before it would shift the five programs down
       // and leave no row 4.
       db.Remove(ProgramListKind::Tv, TvAt(db, 4));
       db.Remove(ProgramListKind::Tv, TvAt(db, 0));
     }},
    {"delete a satellite with its transponders and programs",
     [](ChannelDatabase& db) { DeleteSatellite(db, db.FindSatellite(0), DeleteMode::Normal); }},
    {"replace everything with an image",
     [](ChannelDatabase& db) {
       // Also sets the unlinked image flag, so undo has to bring back more than the records.
       db.Clear();
       db.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 9, "Only"));
       db.SetUnlinkedImage(true);
     }},
};

// Runs each operation alone on a fresh database, so a failure points to that operation and not to
// what an earlier one left behind.
TEST(EditHistory, UndoRestoresEveryByteAndRedoRepeats) {
  for (const OperationCase& c : kOperations) {
    ChannelDatabase db = SmallDatabase();
    EditHistory history;
    history.Reset(db);
    const Contents before(db);
    c.run(db);
    // Sets the flag whatever the operation did to it, so that the false expected after Undo shows
    // that Undo put it back.
    db.SetModified(true);
    const Contents after(db);
    // An operation without effect would make the comparisons below pass for nothing, and Commit
    // would refuse it.
    ASSERT_FALSE(before == after) << c.name;
    // Commit is told a name and two selections but not what changed; it has to find that out by
    // comparing the database with the state it last knew.
    ASSERT_TRUE(history.Commit(db, c.name, {}, {})) << c.name;

    ASSERT_TRUE(history.Undo(db)) << c.name;
    EXPECT_TRUE(Contents(db) == before) << c.name;
    EXPECT_FALSE(db.Modified()) << c.name;
    EXPECT_FALSE(history.CanUndo()) << c.name;
    EXPECT_EQ(history.RedoName(), c.name);

    ASSERT_TRUE(history.Redo(db)) << c.name;
    EXPECT_TRUE(Contents(db) == after) << c.name;
    EXPECT_TRUE(db.Modified()) << c.name;
    EXPECT_EQ(history.UndoName(), c.name);
  }
}

TEST(EditHistory, EveryStepUndoneInTurnBackToTheStart) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  // states[0] is the start and states[i] the contents after step i. The nine operations therefore
  // give ten states.
  std::vector<Contents> states{Contents(db)};
  for (const OperationCase& c : kOperations) {
    c.run(db);
    db.SetModified(true);
    ASSERT_TRUE(history.Commit(db, c.name, {}, {})) << c.name;
    states.emplace_back(db);
  }
  // Stops at 1 because i is unsigned and states[i - 1] needs a predecessor. Undoing step 9 must
  // give states[8], and undoing step 1 gives states[0].
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(history.Undo(db));
    EXPECT_TRUE(Contents(db) == states[i - 1]) << "after undoing step " << i;
  }
  // With no step left, Undo reports failure, and the database counts as unmodified again because
  // it was so at Reset.
  EXPECT_FALSE(history.Undo(db));
  EXPECT_FALSE(db.Modified());
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(history.Redo(db));
    EXPECT_TRUE(Contents(db) == states[i]) << "after redoing step " << i;
  }
  EXPECT_FALSE(history.Redo(db));
}

TEST(EditHistory, TellsAnAppendFromAReplace) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  // An unchanged database counts as extending the current state.
  EXPECT_TRUE(history.ExtendsCurrent(db));
  db.AppendSatellite(MakeSatellite(7, "Added"));
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 7, "Added"));
  // Nothing is committed in this test, so both additions, in two different lists, are judged
  // together against the state from Reset.
  EXPECT_TRUE(history.ExtendsCurrent(db));
  // The earlier additions do not make up for a removed record: one missing row is enough for the
  // answer to be false.
  db.Remove(ProgramListKind::Tv, db.TvPrograms().begin());
  EXPECT_FALSE(history.ExtendsCurrent(db));
  db.Clear();
  EXPECT_FALSE(history.ExtendsCurrent(db));
}

// The answer is about the step just undone, not the whole history. The first Undo takes back the
// added transponder and gives true; the second takes back a deleted program and gives false.
TEST(EditHistory, SaysWhetherAStepChangedTheListsTheTreeShows) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  db.Remove(ProgramListKind::Tv, db.TvPrograms().begin());
  ASSERT_TRUE(history.Commit(db, "Delete program", {}, {}));
  db.AppendTransponder(MakeTransponder(1, 9));
  ASSERT_TRUE(history.Commit(db, "Add transponder", {}, {}));
  ASSERT_TRUE(history.Undo(db));
  EXPECT_TRUE(history.LastStepChangedTree());
  ASSERT_TRUE(history.Undo(db));
  EXPECT_FALSE(history.LastStepChangedTree());
}

TEST(EditHistory, NothingChangedMakesNoStep) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  EXPECT_FALSE(history.Commit(db, "Sort programs", {}, {}));
  EXPECT_FALSE(history.CanUndo());
  // Without a step to undo, the name is an empty string.
  EXPECT_EQ(history.UndoName(), "");
}

TEST(EditHistory, StepsGiveBackTheSelectionTheyWereMadeWith) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  // The two selections differ in their last part, so a mix-up of the two would show.
  const ViewSelection before{ProgramListKind::Radio, {1, 0}, {0, 1}};
  const ViewSelection after{ProgramListKind::Radio, {1, 0}, {}};
  db.Remove(ProgramListKind::Radio, db.RadioPrograms().begin());
  ASSERT_TRUE(history.Commit(db, "Delete program", before, after));
  // Undo returns the selection from before the step and Redo the one from after it. The same
  // return value serves as the success flag in the other tests.
  EXPECT_EQ(history.Undo(db), before);
  EXPECT_EQ(history.Redo(db), after);
}

TEST(EditHistory, ModifiedFollowsTheLastSave) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history;
  history.Reset(db);
  for (int i = 0; i < 3; ++i) {
    db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "P" + std::to_string(i)));
    db.SetModified(true);
    ASSERT_TRUE(history.Commit(db, "Add program", {}, {}));
    // Saves after the second of three steps, which leaves one step on the far side of the saved
    // state. A save takes both calls: one clears the database's flag, the other tells the history
    // which state is the saved one.
    if (i == 1) {
      db.SetModified(false);
      history.MarkSaved();
    }
  }
  ASSERT_TRUE(history.Undo(db));
  EXPECT_FALSE(db.Modified()) << "back at the saved data";
  // One step before the saved state also differs from the file, so the flag is set on either side
  // of it.
  ASSERT_TRUE(history.Undo(db));
  EXPECT_TRUE(db.Modified());
  ASSERT_TRUE(history.Redo(db));
  EXPECT_FALSE(db.Modified());

  // A new step after an undo drops the saved state for good.
  ASSERT_TRUE(history.Undo(db));
  // The history now stands after step 1. Committing here discards steps 2 and 3, and the saved
  // state with them, so the Undo below returns to step 1 and still finds the data modified.
  db.AppendProgram(ProgramListKind::Radio, MakeProgram(0, 0));
  ASSERT_TRUE(history.Commit(db, "Add program", {}, {}));
  EXPECT_FALSE(history.CanRedo());
  ASSERT_TRUE(history.Undo(db));
  EXPECT_TRUE(db.Modified());
}

TEST(EditHistory, ResetOfModifiedDataHasNoUnmodifiedState) {
  ChannelDatabase db = SmallDatabase();
  db.SetModified(true);  // an import replaced the data
  EditHistory history;
  // Reset takes over the modified flag as it finds it. Here no state matches a save, so even
  // undoing every step leaves the data modified.
  history.Reset(db);
  db.Remove(ProgramListKind::Tv, db.TvPrograms().begin());
  ASSERT_TRUE(history.Commit(db, "Delete program", {}, {}));
  ASSERT_TRUE(history.Undo(db));
  EXPECT_TRUE(db.Modified());
}

TEST(EditHistory, KeepsItsDepthAndForgetsTheOldestSteps) {
  ChannelDatabase db = SmallDatabase();
  EditHistory history(200);
  history.Reset(db);
  const Contents start(db);
  std::vector<Contents> states;
  for (int i = 0; i < 250; ++i) {
    ProgramRecord r = *db.TvPrograms().begin();
    // Each round writes a new service ID, 1000 to 1249, because an unchanged record would make
    // Commit return false.
    r.SetServiceID(static_cast<uint16_t>(1000 + i));
    db.Replace(ProgramListKind::Tv, db.TvPrograms().begin(), r);
    ASSERT_TRUE(history.Commit(db, "Edit program", {}, {}));
    // states[i] is the contents after edit i + 1; the start is kept apart in its own snapshot.
    states.emplace_back(db);
  }
  EXPECT_EQ(history.StepCount(), 200u);
  int undone = 0;
  while (history.Undo(db)) ++undone;
  EXPECT_EQ(undone, 200);
  // Of 250 steps the oldest 50 are gone. Undoing the other 200 stops after edit 50, which is
  // states[49] with service ID 1049, and the start can no longer be reached.
  EXPECT_TRUE(Contents(db) == states[49]);
  EXPECT_FALSE(Contents(db) == start);
}

TEST(EditHistory, HoldsOnlyTheChangedRecordsOfAStep) {
  ChannelDatabase db = testing::BuildDatabase(60, 2000, 4000);
  EditHistory history;
  history.Reset(db);
  // Measured after Reset, so that what the history holds of the whole database is not charged to
  // the step.
  const size_t base = history.MemoryBytes();
  ProgramRecord r = *TvAt(db, 1800);
  r.SetLock(1);
  db.Replace(ProgramListKind::Tv, TvAt(db, 1800), r);
  ASSERT_TRUE(history.Commit(db, "Lock program", {}, {}));
  // Row 1800 exists, so the list has at least 1801 records, and a copy of it could not fit into
  // this limit.
  EXPECT_LT(history.MemoryBytes() - base, 1024u);
}

TEST(EditHistory, AReorderingStepIsUndoneAndRedoneWithTheSameNodes) {
  const struct {
    const char* name;
    std::vector<const char*> names;
    // Must name each position once: the loop below moves the nodes to the end in this order, and
    // one left out would stay at the front. {1, 2, 3, 4, 5, 0} turns A B C D E F into B C D E F A.
    std::vector<int> order;  // the new list as positions of the old one
  } cases[] = {
      {"reversed", {"A", "B", "C", "D", "E", "F"}, {5, 4, 3, 2, 1, 0}},
      {"first to last", {"A", "B", "C", "D", "E", "F"}, {1, 2, 3, 4, 5, 0}},
      {"two swapped in the middle", {"A", "B", "C", "D", "E", "F"}, {0, 1, 3, 2, 4, 5}},
      // Equal records: the contents come back, whichever of the twins stands where.
      {"twins crossed", {"A", "Twin", "Twin", "B", "C", "Twin"}, {2, 1, 0, 5, 4, 3}},
  };
  for (const auto& c : cases) {
    ChannelDatabase db;
    for (const char* name : c.names) db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, name));
    const std::vector<ProgramNode> nodes = AllNodes(db.TvPrograms());
    // A set drops repeated names. The three twins among six names leave four, so that case skips
    // the node checks.
    const bool distinct =
        std::set<std::string>(c.names.begin(), c.names.end()).size() == c.names.size();
    EditHistory history;
    history.Reset(db);
    const Contents before(db);
    for (int position : c.order) {
      db.MoveBefore(ProgramListKind::Tv, nodes[position], db.TvPrograms().end());
    }
    const Contents after(db);
    const std::vector<ProgramNode> nodesAfter = AllNodes(db.TvPrograms());
    ASSERT_TRUE(history.Commit(db, c.name, {}, {})) << c.name;
    // The second round shows that a step can be used again after it has been undone and redone.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(history.Undo(db));
      EXPECT_TRUE(Contents(db) == before) << c.name;
      if (distinct) {
        // Iterators are equal only if they point to the same node, so this fails if Undo rebuilds
        // the list from equal records instead of moving the existing ones.
        EXPECT_EQ(AllNodes(db.TvPrograms()), nodes) << c.name;
      }
      ASSERT_TRUE(history.Redo(db));
      EXPECT_TRUE(Contents(db) == after) << c.name;
      if (distinct) {
        EXPECT_EQ(AllNodes(db.TvPrograms()), nodesAfter) << c.name;
      }
    }
  }
}

TEST(EditHistory, ASortOfTheFullListHoldsTwoBytesARecord) {
  ChannelDatabase db = testing::BuildDatabase(60, 2000, 4000);
  EditHistory history;
  history.Reset(db);
  const size_t base = history.MemoryBytes();
  SortPrograms(db, ProgramListKind::Tv, AllNodes(db.TvPrograms()), ProgramSortKey::Name);
  ASSERT_TRUE(history.Commit(db, "Sort", {}, {}));
  // Allows two bytes for each TV record and 1024 for the rest. With 1000 records that would be
  // 3024 bytes, enough for a 16-bit position each but not for copies of the records.
  EXPECT_LE(history.MemoryBytes() - base, 1024u + 2 * static_cast<size_t>(db.TvCount()));
}

}  // namespace
}  // namespace tivane
