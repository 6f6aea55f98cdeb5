// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cli/CliFixture.h"
#include "common/AtomicFile.h"
#include "export/DefaultSources.h"
#include "support/DatabaseBuilder.h"
#include "support/ImageBuilder.h"

namespace tivane {
namespace {

using testing::RunProgram;
using testing::TempFolder;

// 15 March 2012, 10:07 UTC.
const std::pair<std::string, std::string> kEpoch = {"SOURCE_DATE_EPOCH", "1331806020"};


// Runs make-default as a separate process and checks the three files it makes, their names and its
// messages. ImageOf turns a built database into the input file. File names carry a time stamp, so
// most tests pass kEpoch in the environment, which fixes it at 120315_1007. Expected source texts
// come from the export functions themselves, applied to a normalised copy of the database.
std::string ImageOf(const TempFolder& folder, const ChannelDatabase& db) {
  return testing::WriteBytes(folder, "in.bin",
                             testing::BuildImage(testing::ImageSpecOf(db, ImageKind::Current)));
}

TEST(MakeDefaultCommand, WritesTheThreeFilesAndPrintsTheirPaths) {
  TempFolder folder;
  const ChannelDatabase db = testing::BuildDatabase(2, 3, 6);
  const std::string input = ImageOf(folder, db);
  const std::string out = folder.Path();
  const auto r = RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", out}, {kEpoch});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, out + "/SAT_TP_120315_1007.c\n" + out + "/PROG_120315_1007.c\n" + out +
                       "/PROG_120315_1007.bin\n");
  // The message goes to stderr, so stdout holds nothing but the paths, one per line, for a script
  // to read.
  EXPECT_EQ(r.err, "Data has been created successfully!\n");
  ChannelDatabase normalised = db;
  // The files hold the normalised list, so the expectation must be normalised in the same way
  // before its text is made.
  normalised.Normalize(TransponderOrder::AsListed);
  EXPECT_EQ(testing::ReadTestFile(out + "/SAT_TP_120315_1007.c"), SatTpSourceText(normalised));
  EXPECT_EQ(testing::ReadTestFile(out + "/PROG_120315_1007.c"), ProgSourceText(normalised));
  // The 6 is the number of programs built above: 48 + 6 * 104 = 672 bytes.
  EXPECT_EQ(testing::ReadTestFile(out + "/PROG_120315_1007.bin").size(), 48u + 6 * 104);
}

TEST(MakeDefaultCommand, NamesCarryTheClockWithoutSourceDateEpoch) {
  TempFolder folder;
  const std::string input = ImageOf(folder, testing::BuildDatabase(1, 1, 1));
  const auto r = RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", folder.Path()},
                            {{"SOURCE_DATE_EPOCH", ""}});
  EXPECT_EQ(r.status, 0) << r.err;
  // SAT_TP_yymmdd_hhmm.c
  const size_t name = r.out.find("/SAT_TP_");
  ASSERT_NE(name, std::string::npos) << r.out;
  // "/SAT_TP_" is 8 characters long, so the stamp starts there and takes 11: six digits, an
  // underscore at index 6 and four digits. The extension then follows at 8 + 11 = 19.
  const std::string stamp = r.out.substr(name + 8, 11);
  ASSERT_EQ(stamp.size(), 11u);
  for (size_t i = 0; i < stamp.size(); ++i) {
    EXPECT_TRUE(i == 6 ? stamp[i] == '_' : std::isdigit(static_cast<unsigned char>(stamp[i])))
        << stamp;
  }
  EXPECT_EQ(r.out.substr(name + 19, 3), ".c\n");
}

TEST(MakeDefaultCommand, MakesAMissingFolderAndFailsOnAFileThatCannotBeCreated) {
  TempFolder folder;
  const std::string input = ImageOf(folder, testing::BuildDatabase(1, 1, 1));
  // Neither of the two levels exists yet, so the command has to make both.
  const std::string missing = folder.File("missing/firmware");
  const auto made = RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", missing}, {kEpoch});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out.rfind(missing + "/SAT_TP_120315_1007.c\n", 0), 0u) << made.out;

  // A folder where the first source belongs.
  const std::string blocked = folder.File("blocked");
  // A file cannot take the place of a folder, whatever rights the user has, so this failure also
  // comes when the tests run as root.
  std::filesystem::create_directories(blocked + "/SAT_TP_120315_1007.c");
  const auto r = RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", blocked}, {kEpoch});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("tivane-cli: Can't create file " + blocked + "/SAT_TP_120315_1007.c.\n" +
                            "tivane-cli: ",
                        0),
            0u)
      << r.err;
  // Exactly two lines: the file that failed, then a second message whose wording is left open.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

TEST(MakeDefaultCommand, RefusedInputWritesNothing) {
  TempFolder folder;
  const std::string input = folder.Write("notes.txt", "hello");
  const auto r =
      RunProgram(TIVANE_CLI_PATH, {"make-default", input, "-o", folder.Path()}, {kEpoch});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(input + ": Invalid database file!"), std::string::npos);
  // The fixed epoch makes the first file's name known, so its absence can be checked.
  EXPECT_FALSE(std::filesystem::exists(folder.File("SAT_TP_120315_1007.c")));
}

TEST(MakeDefaultCommand, UsageErrors) {
  // In turn: no arguments, no -o, no input, -o without its value, and an option this command does
  // not take.
  const std::vector<std::vector<std::string>> cases = {
      {"make-default"},
      {"make-default", "in.DBM"},
      {"make-default", "-o", "out"},
      {"make-default", "in.DBM", "-o"},
      {"make-default", "in.DBM", "--text", "-o", "out"},
  };
  for (const auto& args : cases) {
    const auto r = testing::RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("usage: tivane-cli make-default"), std::string::npos);
  }
}

}  // namespace
}  // namespace tivane
