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
  // The clock reads this field at each call, so a test can change the time after handing the clock
  // over. The FakeClock must outlive every Clock made from it.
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
  // With nothing to copy, the call succeeds and does not even create the backup folder.
  EXPECT_FALSE(std::filesystem::exists(backups));

  const std::string target = folder.Write("KANAL.DBM", "old bytes");
  ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error)) << error;
  const std::vector<BackupEntry> list = ListBackups(backups, "KANAL.DBM");
  ASSERT_EQ(list.size(), 1u);
  // The time stamp goes before the extension, so the copy still ends in .DBM.
  EXPECT_EQ(FileNames(list)[0], "KANAL.20261223-224501.DBM");
  EXPECT_EQ(list[0].fileName, "KANAL.DBM");
  EXPECT_EQ(list[0].size, 9u);
  EXPECT_EQ(ReadTestFile(list[0].path), "old bytes");
  struct stat info {};
  ASSERT_EQ(stat(list[0].path.c_str(), &info), 0);
  // Only the owner may read or write a copy.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Backups, NamesWithoutOrWithSeveralDotsAndCopiesWithinOneSecond) {
  TempFolder folder;
  FakeClock clock;
  const std::string backups = folder.File("backups");
  std::string error;
  int version = 0;
  for (const char* name : {"plain", "my.list.DB", "my.list.DB"}) {
    // The counter makes the two my.list.DB files differ; identical contents would not be copied a
    // second time.
    const std::string bytes = name + std::to_string(++version);
    ASSERT_TRUE(BackUpBeforeOverwrite(folder.Write(name, bytes), clock.AsClock(), backups, &error));
  }
  EXPECT_EQ(FileNames(ListBackups(backups, "plain")),
            std::vector<std::string>{"plain.20261223-224501"});
  // Only the last dot starts the extension. The second copy within the same second gets -2, and
  // the list puts the newest first.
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
  // This copy must survive the many copies of A.DBM, because the limit is counted for each file
  // name separately.
  ASSERT_TRUE(BackUpBeforeOverwrite(other, clock.AsClock(), backups, &error));
  for (int i = 0; i < kBackupsKept + 5; ++i) {
    clock.now.minute = i;
    // Each round needs new contents, since an unchanged file would add no copy and the limit would
    // not be reached.
    folder.Write("A.DBM", "version " + std::to_string(i));
    ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error));
  }
  const std::vector<BackupEntry> kept = ListBackups(backups, "A.DBM");
  ASSERT_EQ(kept.size(), static_cast<size_t>(kBackupsKept));
  EXPECT_EQ(kept.front().time.minute, kBackupsKept + 4);
  // Five copies too many were made, so those of minutes 0 to 4 are gone and minute 5 is the oldest
  // left.
  EXPECT_EQ(kept.back().time.minute, 5);
  EXPECT_EQ(ListBackups(backups, "B.DBM").size(), 1u);
}

TEST(Backups, AFolderThatCannotBeMadeStopsWithTheReason) {
  TempFolder folder;
  FakeClock clock;
  const std::string target = folder.Write("A.DBM", "a");
  const std::string blocker = folder.Write("file", "not a folder");
  std::string error;
  // No folder can be created below a regular file, so the backup fails and the caller must not go
  // on to overwrite the target.
  EXPECT_FALSE(BackUpBeforeOverwrite(target, clock.AsClock(), blocker + "/backups", &error));
  EXPECT_NE(error.find("Could not back up " + target + " before writing over it: "),
            std::string::npos)
      << error;
}

TEST(Backups, TheDefaultFolderFollowsXdgDataHome) {
  // HOME is set for the fallback checked last, so the result does not depend on who runs the test.
  ScopedEnv home("HOME", "/home/tech");
  {
    ScopedEnv data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(DefaultBackupFolder(), "/srv/data/tivane/backups");
  }
  ScopedEnv relative("XDG_DATA_HOME", "relative");  // not absolute: ignored
  EXPECT_EQ(DefaultBackupFolder(), "/home/tech/.local/share/tivane/backups");
}

TEST(Backups, AnUnchangedFileIsNotCopiedAgain) {
  TempFolder folder;
  FakeClock clock;
  const std::string backups = folder.File("backups");
  const std::string target = folder.Write("keep.DBM", "version 1");
  std::string error;
  // The time moves on in each round, so a repeated copy would get a name of its own and show up in
  // the count. Only the contents can tell that none is needed.
  for (int minute = 0; minute < 3; ++minute) {
    clock.now.minute = minute;
    ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error)) << error;
  }
  folder.Write("keep.DBM", "version 2");
  ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error)) << error;
  const std::vector<BackupEntry> copies = ListBackups(backups, "keep.DBM");
  // Three rounds with version 1 left one copy, and the changed file added the second.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(ReadTestFile(copies[0].path), "version 2");
  EXPECT_EQ(ReadTestFile(copies[1].path), "version 1");
}

// Another user may plant links in the backups folder's place, or at the names of the next
// copies: the folder is refused, the names skipped, and nothing is written where they point.
TEST(Backups, PlantedLinksAreNeverFollowed) {
  // Giving a link to another user is allowed only to root.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to plant links as another user";
  TempFolder folder, rootsFolder;
  FakeClock clock;
  // Sets a known mode, so that the check after the refused backup can tell whether it was changed
  // through the link.
  ASSERT_EQ(chmod(rootsFolder.Path().c_str(), 0755), 0);
  const std::string target = folder.Write("KANAL.DBM", "old list");
  std::string error;

  const std::string linked = folder.File("linked");
  ASSERT_EQ(symlink(rootsFolder.Path().c_str(), linked.c_str()), 0);
  // lchown changes the owner of the link itself; chown would follow it and change the folder it
  // points to.
  ASSERT_EQ(lchown(linked.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(BackUpBeforeOverwrite(target, clock.AsClock(), linked, &error));
  EXPECT_NE(error.find("refusing the folder " + linked + ": it is a symbolic link"),
            std::string::npos)
      << error;
  struct stat info {};
  ASSERT_EQ(stat(rootsFolder.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);  // never re-moded
  EXPECT_TRUE(std::filesystem::is_empty(rootsFolder.Path()));

  const std::string backups = folder.File("backups");
  ASSERT_EQ(mkdir(backups.c_str(), 0700), 0);
  // These are the first two names the fixed clock leads to. The links point to files that do not
  // exist, so a test for existence that follows links would call the names free, and creating the
  // file would then write into the other folder.
  for (const char* planted : {"KANAL.20261223-224501.DBM", "KANAL.20261223-224501-2.DBM"}) {
    const std::string at = backups + "/" + planted;
    ASSERT_EQ(symlink(rootsFolder.File(planted).c_str(), at.c_str()), 0);
  }
  ASSERT_TRUE(BackUpBeforeOverwrite(target, clock.AsClock(), backups, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_empty(rootsFolder.Path()));
  const std::vector<BackupEntry> copies = ListBackups(backups, "KANAL.DBM");
  // The two links bear backup names too, but the list leaves them out and shows only the real
  // copy.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(std::filesystem::path(copies[0].path).filename(), "KANAL.20261223-224501-3.DBM");
  EXPECT_EQ(ReadTestFile(copies[0].path), "old list");
}

TEST(Backups, FoldersOfOthersOrThatOthersMayWriteAreRefused) {
  struct Case {
    const char* name;
    mode_t mode;
    uid_t owner;
    const char* refusal;
  };
  const Case cases[] = {
      {"writable by the group", 0770, 0, "others may write in it"},
      {"writable by everybody", 0777, 0, "others may write in it"},
      {"of another user", 0700, 65534, "it belongs to another user"},
      {"readable by others, as the user left it", 0755, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only root can give a folder to another user, so that case is passed over for other users
    // while the rest still run.
    if (c.owner != 0 && geteuid() != 0) continue;
    TempFolder folder;
    FakeClock clock;
    const std::string backups = folder.File("backups");
    ASSERT_EQ(mkdir(backups.c_str(), 0700), 0);
    // The mode given to mkdir is reduced by the umask: with 022, a request for 0770 would yield
    // 0750. Setting it afterwards gives exactly the mode of the case.
    ASSERT_EQ(chmod(backups.c_str(), c.mode), 0);
    if (c.owner != 0) {
      ASSERT_EQ(chown(backups.c_str(), c.owner, c.owner), 0);
    }
    std::string error;
    const bool taken =
        BackUpBeforeOverwrite(folder.Write("A.DBM", "a"), clock.AsClock(), backups, &error);
    // A null refusal marks the case that must be accepted: others may read that folder but not
    // write in it.
    EXPECT_EQ(taken, c.refusal == nullptr) << error;
    if (c.refusal) {
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
    struct stat info {};
    ASSERT_EQ(stat(backups.c_str(), &info), 0);
    // Whether refused or accepted, the folder keeps its mode; the backup does not tighten
    // permissions the user has chosen.
    EXPECT_EQ(info.st_mode & 07777, c.mode);
  }
}

}  // namespace
}  // namespace tivane
