// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliFixture.h"
#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::SaveDbmList;
using testing::TempFolder;

// Runs the real program with XDG_DATA_HOME pointing into the temporary folder, so the copies land
// there and the expected paths are known. The same environment goes to each run; without it
// `backups` would look in another folder.
TEST(BackupsCommand, ListsTheCopiesThatSavesKeptWithTheirCounts) {
  TempFolder folder;
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_DATA_HOME", folder.File("data")}};
  // Two satellites, six transponders and twenty programs, which the listing shows as 2/6/20.
  const std::string list = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(2, 6, 20));
  const std::string out = folder.File("KANAL.DBM");
  ASSERT_EQ(testing::RunProgram(TIVANE_CLI_PATH, {"convert", list, "-o", out}, env).status, 0);
  // The first write created the file, so there was nothing to copy and only the folder line
  // appears.
  EXPECT_EQ(testing::RunProgram(TIVANE_CLI_PATH, {"backups"}, env).out,
            "folder: " + folder.File("data") + "/tivane/backups\n");
  // Writing over the file keeps a copy of it first.
  ASSERT_EQ(testing::RunProgram(TIVANE_CLI_PATH, {"convert", list, "-o", out}, env).status, 0);
  const auto listed = testing::RunProgram(TIVANE_CLI_PATH, {"backups", out}, env);
  EXPECT_EQ(listed.status, 0);
  // The expected text stops after "KANAL." because the rest of the copy's name is not fixed here;
  // the time before the size is left out too.
  EXPECT_NE(listed.out.find("\t785258\t2/6/20\tKANAL.DBM\t" + folder.File("data") +
                            "/tivane/backups/KANAL."),
            std::string::npos)
      << listed.out;
  // A name without copies gives the folder line alone, although a copy of KANAL.DBM exists.
  EXPECT_EQ(testing::RunProgram(TIVANE_CLI_PATH, {"backups", "OTHER.DBM"}, env).out,
            "folder: " + folder.File("data") + "/tivane/backups\n");
}

// --no-backup writes over a file without a copy; --json lists the copies with their counts.
TEST(BackupsCommand, NoBackupTakesNoCopyAndJsonListsTheCopies) {
  TempFolder folder;
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_DATA_HOME", folder.File("data")}};
  const std::string list = SaveDbmList(folder, "in.DBM", testing::BuildDatabase(2, 6, 20));
  const std::string out = folder.File("KANAL.DBM");
  // The order matters: the first write creates the file, the second finds it and keeps the one
  // copy, and the last two overwrite it with --no-backup, once for each command that takes the
  // option.
  const std::vector<std::vector<std::string>> writes = {
      {"convert", list, "-o", out},
      {"convert", list, "-o", out},  // the one copy
      {"convert", list, "--output", out, "--no-backup"},
      {"reorder", list, "--like", list, "-o", out, "--no-backup"},
  };
  for (const std::vector<std::string>& args : writes) {
    ASSERT_EQ(testing::RunProgram(TIVANE_CLI_PATH, args, env).status, 0) << args.back();
  }
  const auto listed = testing::RunProgram(TIVANE_CLI_PATH, {"backups", "--json", out}, env);
  EXPECT_EQ(listed.status, 0);
  const std::string& json = listed.out;
  // rfind() with position 0 can match only at the start, so this checks how the output begins, up
  // to the time value that differs in each run.
  EXPECT_EQ(json.rfind("{\n  \"folder\": \"" + folder.File("data") + "/tivane/backups\",\n"
                       "  \"backups\": [\n    {\n      \"time\": \"", 0),
            0u)
      << json;
  // Starts at the quote that closes the time, skipping its value; the end of the path is left open
  // in the same way.
  EXPECT_NE(json.find("\",\n      \"size\": 785258,\n      \"file\": \"KANAL.DBM\",\n"
                      "      \"path\": \"" + folder.File("data") + "/tivane/backups/KANAL."),
            std::string::npos)
      << json;
  // Includes the closing brackets, so the entry with these counts has to be the last in the list.
  EXPECT_NE(json.find("\",\n      \"readable\": true,\n      \"satellites\": 2,\n"
                      "      \"transponders\": 6,\n      \"programs\": 20\n    }\n  ]\n}\n"),
            std::string::npos)
      << json;
  // Searches on from just behind the first "path"; a second one would mean that a --no-backup
  // write had kept a copy.
  EXPECT_EQ(json.find("\"path\"", json.find("\"path\"") + 1), std::string::npos)
      << "one copy only:\n" << json;
}

}  // namespace
}  // namespace tivane
