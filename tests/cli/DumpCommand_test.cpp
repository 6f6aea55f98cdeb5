// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "cli/CliFixture.h"
#include "common/AtomicFile.h"
#include "support/DatabaseBuilder.h"
#include "support/ImageBuilder.h"
#include "support/SdxBuilder.h"

namespace tivane {
namespace {

using testing::RunProgram;
using testing::TempFolder;

// Fixes the clock for tests that turn a channel list into dated files with `dump` and
// `make-default`. The value is 15 March 2012, 10:07 UTC, which gives the name prefix
// 12_03_15_10_07_; a run without it in the environment would have names that change with the time
// of day. The tests build an input in a temporary folder, run the command on it, and then check
// the printed paths and the sizes of the files, which tell how many records were written.
const std::pair<std::string, std::string> kEpoch = {"SOURCE_DATE_EPOCH", "1331806020"};


TEST(DumpCommand, TextAndBinaryDumps) {
  struct Case {
    const char* flag;
    const char* extension;
    size_t satSize;
  };
  // Two satellites of 52 bytes make 104 bytes in binary. As text those bytes take five characters
  // apiece plus 12 more, 532 in all.
  const Case cases[] = {{"--bin", ".bin", 2 * 52}, {"--text", ".txt", 2 * 52 * 5 + 6 * 2}};
  for (const Case& c : cases) {
    // A new folder for each format, so files of the first run cannot satisfy the checks of the
    // second.
    TempFolder folder;
    const ChannelDatabase db = testing::BuildDatabase(2, 3, 20);
    const std::string input = testing::WriteBytes(
        folder, "in.bin", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::Current)));
    const auto r =
        RunProgram(TIVANE_CLI_PATH, {"dump", input, c.flag, "-o", folder.Path()}, {kEpoch});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string prefix = folder.Path() + "/12_03_15_10_07_";
    // Standard output must list the written paths one to a line in this order: satellites,
    // transponders, TV, radio.
    std::string expected;
    for (const char* list : {"sat", "tp", "tv", "radio"}) {
      expected += prefix + list + c.extension + "\n";
    }
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(testing::ReadTestFile(prefix + "sat" + c.extension).size(), c.satSize) << c.flag;
  }
}

TEST(DumpCommand, SdxInputKeepsItsRadioList) {
  TempFolder folder;
  testing::SdxFields radio;
  radio.serviceType = 'R';
  // The empty braces are a record with default fields, which counts as TV. One program of each
  // type therefore gives two files of one 104-byte record.
  const std::string input = folder.Write("in.sdx", testing::SdxFileText({{}, radio}, "\n"));
  const auto r =
      RunProgram(TIVANE_CLI_PATH, {"dump", input, "--bin", "-o", folder.Path()}, {kEpoch});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(testing::ReadTestFile(folder.File("12_03_15_10_07_tv.bin")).size(), 104u);
  EXPECT_EQ(testing::ReadTestFile(folder.File("12_03_15_10_07_radio.bin")).size(), 104u);
}

TEST(DumpCommand, MakesAMissingFolderAndFailsOnAFileInTheWay) {
  TempFolder folder;
  const std::string input = folder.Write("in.sdx", testing::SdxFileText({{}}, "\n"));
  // Neither `a` nor `a/b` exists yet, so the command has to create both levels.
  const auto made =
      RunProgram(TIVANE_CLI_PATH, {"dump", input, "--text", "-o", folder.File("a/b")}, {kEpoch});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out.rfind(folder.File("a/b/12_03_15_10_07_sat.txt") + "\n", 0), 0u) << made.out;

  const std::string file = folder.Write("file", "x");
  // A regular file stands where a parent folder is needed, so creating `sub` fails with the
  // system's "Not a directory". No paths may be printed, as nothing was written.
  const auto blocked =
      RunProgram(TIVANE_CLI_PATH, {"dump", input, "--text", "-o", file + "/sub"}, {kEpoch});
  EXPECT_EQ(blocked.status, 1);
  EXPECT_EQ(blocked.out, "");
  EXPECT_NE(blocked.err.find("tivane-cli: cannot make the folder " + file + "/sub: Not a directory"),
            std::string::npos)
      << blocked.err;
}

// A programs-only image has no transponders: its programs are written as they are, not dropped
// as orphans.
TEST(DumpCommand, ProgramsOnlyImageKeepsEveryProgram) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(1, 2, 5);
  const std::string input = testing::WriteBytes(
      folder, "progs.bin", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::ProgramsOnly)));
  const auto dump =
      RunProgram(TIVANE_CLI_PATH, {"dump", input, "--bin", "-o", folder.Path()}, {kEpoch});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // The two sizes are added because the split between TV and radio does not matter here: five
  // programs of 104 bytes make 520 in total.
  EXPECT_EQ(testing::ReadTestFile(folder.File("12_03_15_10_07_tv.bin")).size() +
                testing::ReadTestFile(folder.File("12_03_15_10_07_radio.bin")).size(),
            5u * 104);
  const auto made = RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", folder.Path()}, {kEpoch});
  EXPECT_EQ(made.status, 0) << made.err;
  // The same five records again, after 48 further bytes: 48 + 520 = 568. The name comes from the
  // same fixed time, in another layout.
  EXPECT_EQ(testing::ReadTestFile(folder.File("PROG_120315_1007.bin")).size(), 48u + 5 * 104);
}

TEST(DumpCommand, UsageErrors) {
  // In turn: no format, both formats, no input, no output folder, and an unknown flag. The inputs
  // need not exist, since a usage error is expected before a file matters.
  const std::vector<std::vector<std::string>> cases = {
      {"dump", "in.DBM", "-o", "out"},          {"dump", "in.DBM", "--text", "--bin", "-o", "out"},
      {"dump", "--text", "-o", "out"},          {"dump", "in.DBM", "--text"},
      {"dump", "in.DBM", "--csv", "-o", "out"},
  };
  for (const auto& args : cases) {
    const auto r = testing::RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("usage: tivane-cli dump"), std::string::npos);
  }
}

}  // namespace
}  // namespace tivane
