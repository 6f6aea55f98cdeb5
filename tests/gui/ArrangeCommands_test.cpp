// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ArrangeCommands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "app/HistoryCommands.h"
#include "dialogs/SheetTakeDialog.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// Runs the sort, move and apply-order commands through the main window and compares the shown
// column, the selected rows, the messages and the undo caption afterwards. Questions the commands
// would ask are answered beforehand: a position or take asker is installed, and file paths are
// queued in the reporter. Selected rows count from 0 while positions asked for count from 1. The
// fixture's lists start out of order, so that a sort has something to change.
class ArrangeCommandsTest : public MainWindowTest {
 protected:
  // Satellites "C", "A", "B"; on the first transponder TV programs "e" "d" "c" "b" "a".
  ArrangeCommandsTest() {
    ChannelDatabase& db = window->Database();
    const char* sats[] = {"C", "A", "B"};
    // Tenths of a degree east: 130 is 13.0.
    const int16_t angles[] = {130, 300, 192};
    for (uint8_t s = 0; s < 3; ++s) db.AppendSatellite(MakeSatellite(s, sats[s], angles[s]));
    db.AppendTransponder(MakeTransponder(0, 0, 12000000));
    db.AppendTransponder(MakeTransponder(0, 1, 11000000));
    const char* names[] = {"e", "d", "c", "b", "a"};
    // Service ids rise from 10 while the names fall from "e", so sorting by name and by id give
    // opposite orders.
    for (int p = 0; p < 5; ++p) {
      db.AppendProgram(ProgramListKind::Tv,
                       MakeProgram(0, 0, names[p], static_cast<uint16_t>(10 + p)));
    }
    // Makes the prepared list the starting point, so that the setup is no step to undo.
    window->History().StartAfresh();
    window->RebuildTree();
  }
};

TEST_F(ArrangeCommandsTest, SortsTheShownTableOrItsSelectedRows) {
  EXPECT_EQ(Column(1), (Texts{"C", "A", "B"}));
  window->RunCommand(kCmdSortSatellitesByPosition);  // all east: 13.0, 19.2, 30.0
  EXPECT_EQ(Column(1), (Texts{"C", "B", "A"}));
  EXPECT_TRUE(window->Database().Modified());

  SelectTreeItem("All Prog");
  // Rows 1 and 3 hold "d" and "b". Sorting exchanges these two in the places they already occupy,
  // and the other rows keep theirs.
  SelectRows({1, 3});
  window->RunCommand(kCmdSortByName);
  EXPECT_EQ(Column(4), (Texts{"e", "b", "c", "d", "a"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3}));
  window->RunCommand(kCmdSortByServiceId);  // the same two rows, back in id order
  EXPECT_EQ(Column(4), (Texts{"e", "d", "c", "b", "a"}));
}

TEST_F(ArrangeCommandsTest, MoveToAsksForThePositionAndMovesLikeADrop) {
  SelectTreeItem("All Prog");
  int askedCurrent = 0, askedRows = 0;
  window->Arrange().SetPositionAsker([&](int current, int rows) -> std::optional<int> {
    askedCurrent = current;
    askedRows = rows;
    // Position 2 is row 1: "b" and "a" leave rows 3 and 4 and land as a block on rows 1 and 2,
    // pushing "d" and "c" down.
    return 2;
  });
  SelectRows({3, 4});
  window->RunCommand(kCmdMoveTo);
  // The first selected row, 3, is offered as position 4.
  EXPECT_EQ(askedCurrent, 4);
  EXPECT_EQ(askedRows, 5);
  EXPECT_EQ(Column(4), (Texts{"e", "b", "a", "d", "c"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));

  // An empty answer means cancelled, and the order stays.
  window->Arrange().SetPositionAsker([](int, int) { return std::nullopt; });
  window->RunCommand(kCmdMoveTo);
  EXPECT_EQ(Column(4), (Texts{"e", "b", "a", "d", "c"}));
}

TEST_F(ArrangeCommandsTest, MovesKeepTheGapsAndMoveToLandsAtThePosition) {
  SelectTreeItem("All Prog");
  int position = 0;
  // The lambda reads position when the command asks, so the loop sets it before running the step.
  window->Arrange().SetPositionAsker([&](int, int) -> std::optional<int> { return position; });
  // Steps build on each other's result. Moving down by one takes "d" and "b" from rows 1 and 3 to
  // 2 and 4, with the gap kept. Moving to a position closes the gap: "d" and "b" on rows 0 and 2
  // of d c b e a go to position 3 and fill rows 2 and 3.
  const struct {
    std::vector<int> selected;
    int command;
    int position;
    Texts names;
    std::vector<int> selectedAfter;
  } steps[] = {
      {{1, 3}, kCmdMoveDown, 0, {"e", "c", "d", "a", "b"}, {2, 4}},
      {{2, 4}, kCmdMoveUp, 0, {"e", "d", "c", "b", "a"}, {1, 3}},
      {{0}, kCmdMoveTo, 4, {"d", "c", "b", "e", "a"}, {3}},
      {{0, 2}, kCmdMoveTo, 3, {"c", "e", "d", "b", "a"}, {2, 3}},
      {{4}, kCmdMoveTo, 1, {"a", "c", "e", "d", "b"}, {0}},
  };
  for (const auto& step : steps) {
    SelectRows(step.selected);
    position = step.position;
    window->RunCommand(step.command);
    EXPECT_EQ(Column(4), step.names) << step.command << " " << step.position;
    EXPECT_EQ(SelectedRows(), step.selectedAfter) << step.command << " " << step.position;
  }
}

TEST_F(ArrangeCommandsTest, ApplyOrderFromAFileSaysWhatMatched) {
  TempFolder folder;
  ChannelDatabase reference;
  reference.AppendSatellite(MakeSatellite(0, "C"));
  reference.AppendTransponder(MakeTransponder(0, 0, 12000000));
  for (const char* name : {"a", "c", "e"}) {
    // Id 99 belongs to no program in the window, so the name is left as the match. "d" and "b"
    // find none and follow behind in the order they had.
    reference.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, name, 99));
  }
  const std::string path = folder.File("order.DBM");
  ASSERT_TRUE(SaveDbmFile(path, reference, nullptr).written);

  SelectTreeItem("All Prog");
  reporter.QueueFiles({path});
  window->RunCommand(kCmdApplyOrder);
  EXPECT_EQ(Column(4), (Texts{"a", "c", "e", "d", "b"}));
  ASSERT_FALSE(reporter.MessageTexts().empty());
  EXPECT_EQ(reporter.MessageTexts().back(),
            "3 programs took the order of the other list: 0 by service id with stream and network "
            "id, 0 by service id and transponder, 3 by name. 2 without a match follow in their "
            "own order.");
  EXPECT_EQ(window->MenuAction(kCmdUndo)->text().toStdString(), "&Undo Apply order from file");

  // A file that is no list leaves the order as it was.
  reporter.QueueFiles({folder.Write("notes.txt", "nothing to read")});
  window->RunCommand(kCmdApplyOrder);
  EXPECT_EQ(Column(4), (Texts{"a", "c", "e", "d", "b"}));
}

using ApplyOrderReferenceTest = MainWindowTest;

// Apply order reads its reference through the format registry: a VDR channels.conf orders the
// programs as well as a DBM file does.
TEST_F(ApplyOrderReferenceTest, ApplyOrderTakesAChannelListAsItsReference) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(testing::MakeSatellite(0, "Kestrel", 192));
  db.AppendTransponder(testing::MakeTransponder(0, 0, 11494000, 22000, 0));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Second", 2));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "First", 1));
  window->RebuildTree();
  testing::TempFolder folder;
  // The file names the programs in the opposite order to the window, with service ids 1 and 2.
  reporter.QueueFiles({folder.Write("channels.conf",
                                    "First;P:11494:hS0:S19.2E:22000:101:102:0:0:1:1:7:0\n"
                                    "Second;P:11494:hS1:S19.2E:22000:201:202:0:0:2:1:7:0\n")});
  window->Arrange().ApplyOrderFromFile();
  ASSERT_EQ(db.TvCount(), 2);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "First");
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "Second");
  const auto messages = reporter.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, Icon::Info);

  reporter.QueueFiles({folder.Write("notes.txt", "no list")});
  window->Arrange().ApplyOrderFromFile();
  EXPECT_EQ(reporter.Messages().back().icon, Icon::Warning);
}

// A sheet from a spreadsheet: its rows' order, and the names only when asked for.
TEST_F(ApplyOrderReferenceTest, ASheetGivesItsOrderAndWhatIsTakenAsOneStep) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(testing::MakeSatellite(0, "Kestrel", 192));
  db.AppendTransponder(testing::MakeTransponder(0, 0, 11494000, 22000, 0));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Second", 2));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "First", 1));
  window->RebuildTree();
  testing::TempFolder folder;
  const std::string sheet = folder.Write("edits.csv",
                                         "position,frequency,polarisation,service id,name\r\n"
                                         "19.2E,11494,H,1,Erstes\r\n"
                                         "19.2E,11494,H,2,Zweites\r\n"
                                         "19.2E,11494,H,3,Nobody\r\n");
  bool asked = false;
  window->Arrange().SetTakeAsker([&]() -> std::optional<SheetTake> {
    asked = true;
    // Takes the names and leaves flags and favourites alone.
    return SheetTake{true, false, false};
  });
  reporter.QueueFiles({sheet});
  window->RunCommand(kCmdApplyOrder);
  EXPECT_TRUE(asked);
  ASSERT_EQ(db.TvCount(), 2);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "Erstes");
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "Zweites");
  EXPECT_EQ(reporter.MessageTexts().back(),
            "rows 3: 1 reordered, 2 renamed, 0 flagged, 0 favourites changed, 1 skipped\n"
            "line 4: matches no program");
  EXPECT_EQ(window->MenuAction(kCmdUndo)->text().toStdString(), "&Undo Apply order from file");
  // One undo takes back both the new names and the new order.
  window->RunCommand(kCmdUndo);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "Second");
  EXPECT_EQ(db.TvPrograms().back().ProgName(), "First");

  // Cancelled at the question: nothing changes.
  window->Arrange().SetTakeAsker([] { return std::optional<SheetTake>(); });
  reporter.QueueFiles({sheet});
  window->RunCommand(kCmdApplyOrder);
  EXPECT_EQ(db.TvPrograms().front().ProgName(), "Second");
}

TEST(SheetTakeDialog, TakesOnlyWhatIsTicked) {
  SheetTakeDialog dialog;
  const SheetTake none = dialog.Take();
  EXPECT_FALSE(none.names || none.flags || none.favourites);
  // Take() reads the boxes when called, so it is asked again after the tick.
  dialog.FlagsBox()->setChecked(true);
  const SheetTake flags = dialog.Take();
  EXPECT_TRUE(flags.flags);
  EXPECT_FALSE(flags.names || flags.favourites);
}

}  // namespace
}  // namespace tivane::testing
