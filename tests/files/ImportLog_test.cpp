// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImportLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "common/TextFormat.h"
#include "files/FileTexts.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ReadTestFile;
using testing::TempFolder;

// Checks both halves of the import log: building a line in memory and putting the finished text on
// disk. The line builder is held to what FormatText makes of the same values. The writer is run
// against names already taken by links, a pipe, a directory or another user's file, and the tests
// then look at the disk as well as at the returned bool. Every test makes its own TempFolder, so
// nothing carries over between them.
TEST(ImportLog, LinesReadAsPrintfWritesThem) {
  const ImportLogLine lines[] = {
      {0, 3, 3, "Das Erste", 0, 0},
      {3999, 255, 254, "", 65535, 65535},
      {-1, INT_MIN, INT_MAX, "100% %s %d", 7, 1101},  // a name is never read as a format
  };
  for (const ImportLogLine& line : lines) {
    // The string starts non-empty, so a builder that assigned instead of appending would fail.
    std::string log = "before ";
    AppendImportLogLine(log, line);
    EXPECT_EQ(log, "before " + FormatText(file_texts::kImportLogLine, line.index, line.satId,
                                          line.satelliteSlot, std::string(line.name).c_str(),
                                          line.transponderSlot, line.word100));
  }
}

// Whatever stands at the log's name is replaced by a new file; no other file is written and
// nothing blocks.
TEST(ImportLog, ReplacesLinksAndPipesAtItsNameAndWritesNothingElse) {
  TempFolder folder;
  const std::string victim = folder.Write("victim.txt", "precious");
  const std::string log = folder.File(file_texts::kImportLogName);
  const struct {
    const char* what;
    // Lambdas without captures convert to this pointer type, which is why both paths are passed
    // in. The result follows the system calls: 0 is success.
    int (*plant)(const std::string& victim, const std::string& log);
  } cases[] = {
      {"symbolic link",
       [](const std::string& v, const std::string& l) { return symlink(v.c_str(), l.c_str()); }},
      {"hard link",
       [](const std::string& v, const std::string& l) { return link(v.c_str(), l.c_str()); }},
      {"pipe", [](const std::string&, const std::string& l) { return mkfifo(l.c_str(), 0600); }},
      {"old log",
       [](const std::string&, const std::string& l) {
         std::ofstream(l) << "an older and longer log\n";
         return 0;
       }},
  };
  for (const auto& c : cases) {
    // symlink, link and mkfifo fail when the name exists, so each round depends on the unlink that
    // ends the one before.
    ASSERT_EQ(c.plant(victim, log), 0) << c.what;
    EXPECT_TRUE(WriteImportLog(folder.Path(), "the log\n")) << c.what;
    EXPECT_EQ(ReadTestFile(victim), "precious") << c.what;
    // symlink_status looks at the name itself; following a surviving link would find victim.txt,
    // which is a regular file too.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(log))) << c.what;
    EXPECT_EQ(ReadTestFile(log), "the log\n") << c.what;
    ASSERT_EQ(unlink(log.c_str()), 0);
  }
}

// A log this user wrote is written over; one of another user's is replaced by a file of this
// user's, never written into.
TEST(ImportLog, AnotherUsersFileAtItsNameIsReplaced) {
  TempFolder folder;
  const std::string log = folder.Write(file_texts::kImportLogName, "someone else's longer log\n");
  // Giving a file away needs privileges, so a run by an ordinary user stops here as skipped.
  if (chown(log.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "chown: not permitted";
  ASSERT_EQ(chmod(log.c_str(), 0666), 0);
  ASSERT_TRUE(WriteImportLog(folder.Path(), "the log\n"));
  struct stat after;
  ASSERT_EQ(stat(log.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, geteuid());
  EXPECT_EQ(ReadTestFile(log), "the log\n");
  // The file now at the name is the one the first call left, so this covers the user's own log. An
  // appending writer would leave both texts.
  ASSERT_TRUE(WriteImportLog(folder.Path(), "a shorter\n"));
  EXPECT_EQ(ReadTestFile(log), "a shorter\n");
}

TEST(ImportLog, ANameTakenByAFolderOrAMissingFolderIsNoLog) {
  TempFolder folder;
  ASSERT_TRUE(std::filesystem::create_directory(folder.File(file_texts::kImportLogName)));
  EXPECT_FALSE(WriteImportLog(folder.Path(), "log"));
  EXPECT_FALSE(WriteImportLog(folder.File("missing"), "log"));
}

}  // namespace
}  // namespace tivane
