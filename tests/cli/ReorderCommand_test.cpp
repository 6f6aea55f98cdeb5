// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"
#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

std::vector<uint16_t> TvServiceIds(const ChannelDatabase& db) {
  std::vector<uint16_t> ids;
  for (const ProgramRecord& p : db.TvPrograms()) ids.push_back(p.ServiceID());
  return ids;
}

TEST(ReorderCommand, SavesTheInputInTheOrderOfTheReference) {
  TempFolder folder;
  const ChannelDatabase scan = testing::BuildDatabase(1, 4, 10);
  ChannelDatabase mine = scan;
  // The user's order: the TV list reversed, matched by service id and transponder.
  std::vector<ProgramNode> nodes;
  for (auto it = mine.TvPrograms().begin(); it != mine.TvPrograms().end(); ++it)
    nodes.push_back(it);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    mine.MoveBefore(ProgramListKind::Tv, *it, mine.TvPrograms().end());
  }
  const std::string input = SaveDbmList(folder, "scan.DBM", scan);
  const std::string like = SaveDbmList(folder, "mine.DBM", mine);
  const std::string out = folder.File("out.DBM");

  const auto run = RunCli({"reorder", input, "--like", like, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "10 programs took the order of the other list: 0 by service id with stream and "
            "network id, 10 by service id and transponder, 0 by name. 0 without a match follow "
            "in their own order.\n");

  ChannelDatabase result;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(LoadDbmFile(out, DbmLoadMode::Replace, result, dbmTemplate).Loaded());
  EXPECT_EQ(TvServiceIds(result), TvServiceIds(mine));
}

// A reference list counts every program it names, as Apply order in the window reads it: a
// SatcoDX list without PIDs (as real ones are) still gives its order.
TEST(ReorderCommand, AReferenceWithoutPidsGivesItsOrder) {
  TempFolder folder;
  ChannelDatabase scan;
  scan.AppendSatellite(testing::MakeSatellite(0, "ASTRA", 192));
  scan.AppendTransponder(testing::MakeTransponder(0, 0, 11778000, 27500, 1));
  scan.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Alpha", 2));
  scan.AppendProgram(ProgramListKind::Tv, testing::MakeProgram(0, 0, "Beta", 1));
  const std::string input = SaveDbmList(folder, "scan.DBM", scan);
  std::vector<testing::SdxFields> records(2);
  for (testing::SdxFields& r : records) r.videoPid = r.audioPid = r.pcrPid = -1;
  records[0].nameFirst = "Beta";
  records[0].serviceId = 1;
  records[1].nameFirst = "Alpha";
  records[1].serviceId = 2;
  const std::string like = folder.Write("order.sdx", testing::SdxFileText(records, "\n"));
  const std::string out = folder.File("out.DBM");

  const auto run = RunCli({"reorder", input, "--like", like, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("2 programs took the order"), std::string::npos) << run.out;
  ChannelDatabase result;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(LoadDbmFile(out, DbmLoadMode::Replace, result, dbmTemplate).Loaded());
  EXPECT_EQ(TvServiceIds(result), (std::vector<uint16_t>{1, 2}));
}

TEST(ReorderCommand, UsageAndInputErrors) {
  TempFolder folder;
  const std::string input = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(1, 2, 4));
  const std::string out = folder.File("out.DBM");
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"reorder", input, "-o", out}, 2},
      {{"reorder", input, "--like", input}, 2},
      {{"reorder", "--like", input, "-o", out}, 2},
      {{"reorder", input, input, "--like", input, "-o", out}, 2},
      {{"reorder", input, "--like", folder.File("none.DBM"), "-o", out}, 1},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
}  // namespace tivane
