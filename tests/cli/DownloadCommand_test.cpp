// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/AtomicFile.h"
#include "files/DbmLoad.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"
#include "support/ProgramRun.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::cli {
namespace {

using namespace std::chrono_literals;
using testing::RunProgram;

// Runs the `download` subcommand against a simulated receiver and checks the saved file, the
// messages and the exit status. `SimProcess` provides the device path that goes to --port, and a
// test waits for `Ready` before it starts the command. The refusal tests need no simulator, since
// they expect the command to stop before a transfer. Progress and errors are looked for on
// standard error, and the tests of successful downloads require standard output to stay empty.
TEST(DownloadCommand, SavesTheReceiversDatabaseAsADbmFile) {
  // The simulator's demo database: 2 satellites, 3 transponders, 4 TV programs.
  testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--baud", "0", "--once"});
  ASSERT_TRUE(sim.Ready());
  const std::string out = sim.PathInFolder("copy.DBM");
  const auto run = RunProgram(TIVANE_CLI_PATH, {"download", "--port", sim.Device(), "-o", out});
  ASSERT_EQ(run.status, 0) << run.err << sim.Log();
  // Compared as a whole, so a changed, added or reordered progress line fails here. The path in
  // the last line is the one given to -o.
  EXPECT_EQ(run.err,
            "connecting...\ntransfering version\ntransfering num\nbegin transfering data\n"
            "Transfer over\nSave data to file successfully!\n"
            "2 satellites, 3 transponders, 4 programs saved to " +
                out + "\n");
  EXPECT_EQ(run.out, "");

  ChannelDatabase db;
  std::optional<DbmTemplate> dbmTemplate;
  // Loading the file back checks what was stored, not just what the summary line claims. The
  // assertion guards the reads of `db` below, above all `front()`, which needs a satellite to be
  // there.
  ASSERT_TRUE(testing::LoadDbmFile(out, DbmLoadMode::Replace, db, dbmTemplate).Loaded());
  EXPECT_EQ(db.SatelliteCount(), 2);
  EXPECT_EQ(db.TransponderCount(), 3);
  EXPECT_EQ(db.TvCount(), 4);
  EXPECT_EQ(db.Satellites().front().Name(), "Astra 19.2E");
}

TEST(DownloadCommand, UsageAndTemplateErrorsComeBeforeAnyTransfer) {
  testing::TempFolder folder;
  // Exists but is no DBM file, so the template case that uses it fails on content, while the one
  // with "none" fails on a missing file.
  const std::string notDbm = folder.Write("not.DBM", "short");
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // The first four are wrong command lines: no output, no port, -o without its value, and a word
  // too many. The last three are well formed but cannot be carried out, because of a bad template,
  // a missing template or a port that does not exist, and give 1.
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

TEST(DownloadCommand, AnOutputThatCannotBeWrittenIsRefusedBeforeThePortOpens) {
  testing::TempFolder folder;
  struct Case {
    std::string out;
    std::string saying;
  };
  // In the first case the message names the missing parent folder, not the file. In the second the
  // target exists but is itself a folder.
  const Case cases[] = {
      {folder.File("no/such/copy.DBM"), "the folder " + folder.File("no/such") + " does not exist"},
      {folder.Path(), "it is a folder"},
  };
  for (const Case& c : cases) {
    // A port that cannot be opened: had it been tried first, its message would show.
    const auto run = RunProgram(TIVANE_CLI_PATH, {"download", "--port", "/nonexistent", "-o", c.out});
    EXPECT_EQ(run.status, 1);
    // Equality on all of standard error also proves that no "connecting..." line came first.
    EXPECT_EQ(run.err, "tivane-cli download: cannot save to " + c.out + ": " + c.saying + "\n");
  }
}

TEST(DownloadCommand, AFailedBlockIsNamed) {
  // The demo database is 604 bytes: three blocks; the second frame sent is the first block.
  testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--baud", "0", "--corrupt-frame",
                                            "2", "--corrupt-times", "3"});
  ASSERT_TRUE(sim.Ready());
  const auto run = RunProgram(TIVANE_CLI_PATH,
                              {"download", "--port", sim.Device(), "-o", sim.PathInFolder("x.DBM")});
  EXPECT_EQ(run.status, 1);
  // Blocks are counted from 1 in the message, although the first block travels in the second
  // frame.
  EXPECT_NE(run.err.find("tivane-cli download: block 1 of 3 did not come intact after 3 attempts\n"),
            std::string::npos)
      << run.err;
}

TEST(DownloadCommand, SaysHowManyRecordsDidNotFitTheFile) {
  testing::ImageSpec spec;
  // 255 satellites are one more than the 254 the saved file holds. With one transponder and one
  // program that makes 257 records sent and 256 kept, so the message must report 1 left out.
  for (int i = 0; i < 255; ++i) {
    spec.satellites.push_back(SatelliteRecord::NewDefault(static_cast<uint8_t>(i)));
  }
  spec.transponders.push_back(TransponderRecord::NewDefault(0, 0));
  spec.programs.push_back(ProgramRecord::NewDefault(0, 0));
  const std::vector<uint8_t> image = testing::BuildImage(spec);
  testing::TempFolder folder;
  const std::string imagePath = folder.File("big.bin");
  // The simulator gets its database from this path, so the image has to be complete on disk before
  // the process starts.
  ASSERT_TRUE(WriteFileAtomically(imagePath, image.data(), image.size()));

  testing::SimProcess sim(TIVANE_SIM_PATH,
                          {"--role", "download", "--baud", "0", "--once", "--image", imagePath});
  ASSERT_TRUE(sim.Ready());
  const std::string out = sim.PathInFolder("copy.DBM");
  const auto run = RunProgram(TIVANE_CLI_PATH, {"download", "--port", sim.Device(), "-o", out});
  // Leaving a record out is reported but does not fail the job: the file was saved, so the status
  // is 0.
  ASSERT_EQ(run.status, 0) << run.err << sim.Log();
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Save data to file successfully!\n"
                         "tivane-cli: 1 of the 257 records received were left out (the file "
                         "holds 254 satellites, 1 transponders and 1 programs)\n"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace tivane::cli
