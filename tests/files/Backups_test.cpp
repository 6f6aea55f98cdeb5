// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ReadTestFile;
using testing::ScopedEnv;
using testing::TempFolder;

// A clock that gives the same moment until it is moved on.
struct FakeClock {
  LocalTime now{2026, 12, 23, 22, 45, 1};
  Clock AsClock() {
    return [this] { return now; };
  }
};

std::vector<std::string> FileNames(const std::vector<BackupEntry>& entries) {
  std::vector<std::string> names;
  for (const BackupEntry& e : entries) names.push_back(std::filesystem::path(e.path).filename());
  return names;
}

TEST(Backups, CopiesTheOldFileUnderItsNameAndTimeAndSkipsAMissingOne) {
  TempFolder folder;
  FakeClock clock;
  const std::string backups = folder.File("backups");
  std::string error;
  ASSERT_TRUE(BackUpBeforeOverwrite(folder.File("none.DBM"), clock.AsClock(), backups, &error));
  EXPECT_FALSE(std::filesystem::exists(backups));

  const std::string target = folder.Write("KANAL.DBM", "old bytes");
  ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error)) << error;
  const std::vector<BackupEntry> list = ListBackups(backups, "KANAL.DBM");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(FileNames(list)[0], "KANAL.20261223-224501.DBM");
  EXPECT_EQ(list[0].fileName, "KANAL.DBM");
  EXPECT_EQ(list[0].size, 9u);
  EXPECT_EQ(ReadTestFile(list[0].path), "old bytes");
  struct stat info {};
  ASSERT_EQ(stat(list[0].path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Backups, NamesWithoutOrWithSeveralDotsAndCopiesWithinOneSecond) {
  TempFolder folder;
  FakeClock clock;
  const std::string backups = folder.File("backups");
  std::string error;
  for (const char* name : {"plain", "my.list.DB", "my.list.DB"}) {
    ASSERT_TRUE(BackUpBeforeOverwrite(folder.Write(name, name), clock.AsClock(), backups, &error));
  }
  EXPECT_EQ(FileNames(ListBackups(backups, "plain")),
            std::vector<std::string>{"plain.20261223-224501"});
  EXPECT_EQ(FileNames(ListBackups(backups, "my.list.DB")),
            (std::vector<std::string>{"my.list.20261223-224501-2.DB", "my.list.20261223-224501.DB"}));
  EXPECT_EQ(ListBackups(backups).size(), 3u);
}

TEST(Backups, KeepsTheNewestTwentyOfEachFileName) {
  TempFolder folder;
  FakeClock clock;
  const std::string backups = folder.File("backups");
  const std::string target = folder.Write("A.DBM", "a");
  const std::string other = folder.Write("B.DBM", "b");
  std::string error;
  ASSERT_TRUE(BackUpBeforeOverwrite(other, clock.AsClock(), backups, &error));
  for (int i = 0; i < kBackupsKept + 5; ++i) {
    clock.now.minute = i;
    ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error));
  }
  const std::vector<BackupEntry> kept = ListBackups(backups, "A.DBM");
  ASSERT_EQ(kept.size(), static_cast<size_t>(kBackupsKept));
  EXPECT_EQ(kept.front().time.minute, kBackupsKept + 4);
  EXPECT_EQ(kept.back().time.minute, 5);
  EXPECT_EQ(ListBackups(backups, "B.DBM").size(), 1u);
}

TEST(Backups, AFolderThatCannotBeMadeStopsWithTheReason) {
  TempFolder folder;
  FakeClock clock;
  const std::string target = folder.Write("A.DBM", "a");
  const std::string blocker = folder.Write("file", "not a folder");
  std::string error;
  EXPECT_FALSE(BackUpBeforeOverwrite(target, clock.AsClock(), blocker + "/backups", &error));
  EXPECT_NE(error.find("Could not back up " + target + " before writing over it: "),
            std::string::npos)
      << error;
}

TEST(Backups, TheDefaultFolderFollowsXdgDataHome) {
  ScopedEnv home("HOME", "/home/tech");
  {
    ScopedEnv data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(DefaultBackupFolder(), "/srv/data/tivane/backups");
  }
  ScopedEnv relative("XDG_DATA_HOME", "relative");  // not absolute: ignored
  EXPECT_EQ(DefaultBackupFolder(), "/home/tech/.local/share/tivane/backups");
}

}  // namespace
}  // namespace tivane
