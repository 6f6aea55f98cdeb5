#include <gtest/gtest.h>

#include "files/DbmLoad.h"
#include "support/ProgramRun.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::cli {
namespace {

using namespace std::chrono_literals;
using testing::RunProgram;

TEST(DownloadCommand, SavesTheReceiversDatabaseAsADbmFile) {
  // The simulator's demo database: 2 satellites, 3 transponders, 4 TV programs.
  testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--baud", "0", "--once"});
  ASSERT_TRUE(sim.Ready());
  const std::string out = sim.PathInFolder("copy.DBM");
  const auto run = RunProgram(TIVANE_CLI_PATH, {"download", "--port", sim.Device(), "-o", out});
  ASSERT_EQ(run.status, 0) << run.err << sim.Log();
  EXPECT_EQ(run.err,
            "connecting...\ntransfering version\ntransfering num\nbegin transfering data\n"
            "Transfer over\n2 satellites, 3 transponders, 4 programs saved to " +
                out + "\n");
  EXPECT_EQ(run.out, "Save data to file successfully!\n");

  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  ASSERT_TRUE(LoadDbmFile(out, DbmLoadMode::Replace, db, dbmTemplate).Loaded());
  EXPECT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.TransponderCount(), 3);
  EXPECT_EQ(db.TvCount(), 4);
  EXPECT_EQ(db.Satellites().front().Name(), "Astra 19.2E");
}

TEST(DownloadCommand, UsageAndTemplateErrorsComeBeforeAnyTransfer) {
  testing::TempFolder folder;
  const std::string notDbm = folder.Write("not.DBM", "short");
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"download", "--port", "/dev/null"}, 2},
      {{"download", "-o", "x.DBM"}, 2},
      {{"download", "--port", "/dev/null", "-o"}, 2},
      {{"download", "--port", "/dev/null", "-o", "x.DBM", "extra"}, 2},
      {{"download", "--port", "/dev/null", "-o", "x.DBM", "--template", notDbm}, 1},
      {{"download", "--port", "/dev/null", "-o", "x.DBM", "--template", folder.File("none")}, 1},
      {{"download", "--port", "/nonexistent", "-o", folder.File("x.DBM")}, 1},
  };
  for (const Case& c : cases) {
    const auto run = RunProgram(TIVANE_CLI_PATH, c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << run.err;
  }
}

}  // namespace
}  // namespace tivane::cli
