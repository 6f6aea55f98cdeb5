// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListRepair.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "db/ListCheck.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::BuildCleanList;
using testing::MakeProgram;
using testing::MakeTransponder;

// The lists as "transponder TpIDs | TV names@TpID | radio names@TpID".
std::string Shape(const ChannelDatabase& db) {
  // Each TpID is followed by a space and each program is preceded by one, so a bar after program
  // names has no space before it. The expected strings depend on this exact spacing.
  std::string text;
  for (const TransponderRecord& t : db.Transponders()) text += std::to_string(t.TpID()) + " ";
  // TV comes before radio, and the bar is written even for an empty list, so the three parts can
  // be told apart whatever is removed.
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    text += "|";
    for (const ProgramRecord& p : db.Programs(kind)) {
      text += " " + p.ProgName() + "@" + std::to_string(p.TpID());
    }
  }
  return text;
}

// What Shape() gives for the untouched result of BuildCleanList(); a change to that builder has to
// be carried over here.
const std::string kCleanShape = "0 1 2 | Das Erste@0 RTL@1 Rai 1@2| Radio One@0";

// Each case damages a clean list, repairs it, and compares the resulting shape, the description
// and the modified flag. The cases that expect no repair matter as much as the others: they fix
// what must be left for the user to decide.
TEST(ListRepair, RemovesOrphansAndExactRepeatsOnly) {
  struct Case {
    const char* what;
    std::function<void(ChannelDatabase&)> change;
    std::string shape;
    std::string described;
  };
  const Case cases[] = {
      {"nothing to repair", [](ChannelDatabase&) {}, kCleanShape,
       "Nothing to repair without losing what was made."},
      {"a transponder of a missing satellite goes with its program",
       [](ChannelDatabase& db) {
         // Satellite 7 is not in the clean list, so transponder 5 is dropped. The program on it
         // loses its link through that removal, and both are counted in the one description.
         db.AppendTransponder(MakeTransponder(7, 5, 11000000));
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(5, 7, "Lost"));
       },
       kCleanShape,
       "Removed 1 transponder whose satellite is missing, 1 program whose transponder or "
       "satellite is missing."},
      {"programs on a missing transponder",
       [](ChannelDatabase& db) {
         // One orphan is in the TV list and one in the radio list; the description adds them up to
         // 2.
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(40, 0, "Lost"));
         db.AppendProgram(ProgramListKind::Radio, MakeProgram(41, 0, "Lost FM"));
       },
       kCleanShape,
       "Removed 2 programs whose transponder or satellite is missing."},
      {"an exact repeat of a program, the first kept in its place",
       [](ChannelDatabase& db) {
         // Appends a copy of Das Erste at the end. Had the repair dropped the first one instead,
         // the shape would start with RTL.
         db.AppendProgram(ProgramListKind::Tv, db.TvPrograms().front());
       },
       kCleanShape, "Removed 1 repeated program."},
      {"the same service under another name stays (the person decides)",
       [](ChannelDatabase& db) {
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "Das Erste HD", 1));
       },
       "0 1 2 | Das Erste@0 RTL@1 Rai 1@2 Das Erste HD@0| Radio One@0", "Nothing to repair without losing what was made."},
      {"a repeated transponder: its programs move to the first",
       [](ChannelDatabase& db) {
         // The copy differs from the first transponder in its TpID alone, 9 instead of 0, and
         // still counts as a repeat. ZDF must be moved from 9 to 0 and not be thrown out as an
         // orphan.
         TransponderRecord copy = db.Transponders().front();
         copy.SetTpID(9);
         db.AppendTransponder(copy);
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 0, "ZDF", 4));
       },
       "0 1 2 | Das Erste@0 RTL@1 Rai 1@2 ZDF@0| Radio One@0", "Removed 1 repeated transponder."},
      {"a repeated transponder whose program then repeats one exactly",
       [](ChannelDatabase& db) {
         TransponderRecord copy = db.Transponders().front();
         copy.SetTpID(9);
         db.AppendTransponder(copy);
         // With TpID 9 this program is no exact repeat of Das Erste. It becomes one only when the
         // transponders are merged and 9 turns into 0, so repeated programs have to be looked for
         // after that step.
         ProgramRecord again = db.TvPrograms().front();
         again.SetTpID(9);
         db.AppendProgram(ProgramListKind::Tv, again);
       },
       kCleanShape, "Removed 1 repeated transponder, 1 repeated program."},
      {"a transponder differing in its stream id is another carrier's record",
       [](ChannelDatabase& db) {
         TransponderRecord other = db.Transponders().front();
         other.SetTpID(9);
         // A different TsID is enough to keep both transponders, so TpID 9 remains and ZDF stays
         // on it.
         other.SetTsID(1234);
         db.AppendTransponder(other);
         db.AppendProgram(ProgramListKind::Tv, MakeProgram(9, 0, "ZDF", 4));
       },
       "0 1 2 9 | Das Erste@0 RTL@1 Rai 1@2 ZDF@9| Radio One@0",
       "Nothing to repair without losing what was made."},
  };
  for (const Case& c : cases) {
    ChannelDatabase db = BuildCleanList();
    c.change(db);
    const RepairResult result = RepairList(db);
    EXPECT_EQ(Shape(db), c.shape) << c.what;
    EXPECT_EQ(result.Describe(), c.described) << c.what;
    // Some cases append records and then expect no repair, so Modified() must be false there
    // although the set-up changed the list. The flag has to follow what RepairList did.
    EXPECT_EQ(db.Modified(), result.Changed()) << c.what;
  }
}

TEST(ListRepair, LeavesNoFindingItCanRepair) {
  ChannelDatabase db = BuildCleanList();
  db.AppendTransponder(MakeTransponder(7, 5, 11000000));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(5, 7, "Lost"));
  db.AppendProgram(ProgramListKind::Tv, db.TvPrograms().front());
  // Makes sure the damage is seen by CheckList in the first place; without this the check after
  // the repair could pass on a list that never had an error.
  ASSERT_GT(CheckList(db).Errors(), 0);
  RepairList(db);
  const CheckReport after = CheckList(db);
  EXPECT_EQ(after.Errors(), 0) << after.Summary();
}

// The list has no satellites or transponders, so by the usual rule both programs would be orphans.
// The unlinked-image flag must switch that rule off, while the removal of exact repeats still
// applies and leaves one of the two.
TEST(ListRepair, AProgramsOnlyImageKeepsItsPrograms) {
  ChannelDatabase db;
  db.SetUnlinkedImage(true);
  const ProgramRecord p = MakeProgram(4, 0, "Das Erste", 1);
  db.AppendProgram(ProgramListKind::Tv, p);
  db.AppendProgram(ProgramListKind::Tv, p);
  EXPECT_EQ(RepairList(db).Describe(), "Removed 1 repeated program.");
  EXPECT_EQ(db.TvCount(), 1);
}

}  // namespace
}  // namespace tivane
