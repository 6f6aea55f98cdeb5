#include "app/ArrangeCommands.h"

#include "MainWindowFixture.h"
#include "support/DatabaseBuilder.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using ArrangeCommandsTest = testing::MainWindowTest;

// Apply order reads its reference through the format registry: a VDR channels.conf orders the
// programs as well as a DBM file does.
TEST_F(ArrangeCommandsTest, ApplyOrderTakesAChannelListAsItsReference) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(testing::MakeSatellite(0, "Kestrel", 192));
  db.AppendTransponder(testing::MakeTransponder(0, 0, 11494000, 22000, 0));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Second", 2));
  db.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "First", 1));
  window->RebuildTree();
  testing::TempFolder folder;
  reporter.QueueFiles({folder.Write(
      "channels.conf",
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

}  // namespace
}  // namespace tivane
