// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecoveryStore.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/DatabaseBuilder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::TempFolder;

// Checks who owns a recovery copy during an editor's life: which copies a new start may adopt,
// when they are replaced or removed, and which folders and names are refused. Each RecoveryStore
// stands for one editor. A copy becomes an orphan when the store that wrote it is gone without
// Remove, either by leaving its scope or with a forked process. Work gives the copies different
// program counts and times so that the tests can tell them apart.
RecoveryData Work(int programs, std::time_t at) {
  RecoveryData data;
  data.db = testing::BuildDatabase(1, 2, programs);
  data.fileName = "KANAL.DBM";
  data.writtenAt = at;
  return data;
}

// The error_code form gives an end iterator for a folder that cannot be opened, so the count is
// then 0 and nothing is thrown.
size_t FilesIn(const std::string& folder) {
  size_t n = 0;
  std::error_code ec;
  for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(folder, ec)) ++n;
  return n;
}

TEST(RecoveryStore, TheCopyOfARunningEditorIsNeverTakenForAnOrphan) {
  TempFolder folder;
  RecoveryStore running(folder.Path());
  ASSERT_TRUE(running.Write(Work(5, 100)));
  // Both stores live in one process, so the mark of a copy in use must work there too. A classic
  // fcntl record lock belongs to the whole process and would not keep them apart.
  RecoveryStore next(folder.Path());
  EXPECT_FALSE(next.AdoptOrphan());
}

TEST(RecoveryStore, AnEditorThatDiedLeavesACopyTheNextStartAdopts) {
  TempFolder folder;
  const pid_t child = fork();
  if (child == 0) {
    RecoveryStore crashed(folder.Path());
    // _exit runs no destructors, so the store is never torn down. The exit status carries the
    // result of Write to the parent.
    _exit(crashed.Write(Work(9, 200)) ? 0 : 1);  // no clean-up: as a crash
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0);

  RecoveryStore next(folder.Path());
  const std::optional<RecoveryData> found = next.AdoptOrphan();
  ASSERT_TRUE(found);
  // The sum is compared, so it does not matter how BuildDatabase divides the nine programs between
  // TV and radio.
  EXPECT_EQ(found->db.TvCount() + found->db.RadioCount(), 9);
  EXPECT_EQ(found->fileName, "KANAL.DBM");
  // Adopted: a third editor does not see it, and the next change replaces it.
  RecoveryStore third(folder.Path());
  // The writer is dead, but next is still alive and now holds the copy.
  EXPECT_FALSE(third.AdoptOrphan());
  const std::string adopted = next.Path();
  ASSERT_TRUE(next.Write(Work(3, 300)));
  EXPECT_EQ(next.Path(), adopted);
  EXPECT_EQ(FilesIn(folder.Path()), 2u);  // one copy and its lock
}

TEST(RecoveryStore, TheNewestOrphanIsAdoptedAndACleanEndRemovesTheCopy) {
  TempFolder folder;
  {
    // Leaving the scope destroys the store without Remove, which leaves both the copy and its lock
    // in the folder.
    RecoveryStore older(folder.Path());
    ASSERT_TRUE(older.Write(Work(4, 100)));
  }
  {
    RecoveryStore newer(folder.Path());
    ASSERT_TRUE(newer.Write(Work(6, 500)));
  }
  RecoveryStore next(folder.Path());
  const std::optional<RecoveryData> found = next.AdoptOrphan();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->writtenAt, 500);
  next.Remove();
  EXPECT_EQ(FilesIn(folder.Path()), 2u);  // the older copy and its lock are left for later
  RecoveryStore later(folder.Path());
  ASSERT_TRUE(later.AdoptOrphan());
  later.Remove();
  EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

TEST(RecoveryStore, TheDefaultFolderFollowsXdgStateHome) {
  // HOME stays set throughout, so the first result also shows that XDG_STATE_HOME goes before it.
  testing::ScopedEnv home("HOME", "/home/tech");
  {
    testing::ScopedEnv state("XDG_STATE_HOME", "/srv/state");
    EXPECT_EQ(DefaultRecoveryFolder(), "/srv/state/tivane/recovery");
  }
  testing::ScopedEnv unset("XDG_STATE_HOME", "");
  EXPECT_EQ(DefaultRecoveryFolder(), "/home/tech/.local/state/tivane/recovery");
}

// A link put in the copy's place by another user is replaced by the next copy, not written
// through.
TEST(RecoveryStore, ALinkAtTheCopysNameIsReplacedNotFollowed) {
  TempFolder folder, elsewhere;
  const std::string victim = elsewhere.Write("important.DBM", "keep me");
  RecoveryStore store(folder.Path());
  ASSERT_TRUE(store.Write(Work(2, 100)));
  ASSERT_EQ(unlink(store.Path().c_str()), 0);
  ASSERT_EQ(symlink(victim.c_str(), store.Path().c_str()), 0);
  ASSERT_TRUE(store.Write(Work(3, 200)));
  EXPECT_EQ(testing::ReadTestFile(victim), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(store.Path()));
}

TEST(RecoveryStore, AFolderThatIsALinkOrOthersMayWriteIsRefused) {
  TempFolder folder, elsewhere;
  const std::string linked = folder.File("recovery");
  ASSERT_EQ(symlink(elsewhere.Path().c_str(), linked.c_str()), 0);
  std::string error;
  EXPECT_FALSE(RecoveryStore(linked).Write(Work(1, 100), &error));
  EXPECT_EQ(error, "refusing the folder " + linked + ": it is a symbolic link");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));

  // The same folder is now reached directly and not through the link, so its mode is the only
  // reason left to refuse it.
  ASSERT_EQ(chmod(elsewhere.Path().c_str(), 0777), 0);
  EXPECT_FALSE(RecoveryStore(elsewhere.Path()).Write(Work(1, 100), &error));
  EXPECT_EQ(error, "refusing the folder " + elsewhere.Path() + ": others may write in it");
}

// A copy larger than any whole one (a sparse file of gigabytes) is refused from its size.
TEST(RecoveryStore, ACopyLargerThanAnyWholeOneIsNotRead) {
  TempFolder folder;
  const std::string huge = folder.File("session-huge.recovery");
  const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // The file grows to 3221225472 bytes without any data being written. The shift is done in off_t
  // because the result does not fit a 32-bit int.
  ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
  close(fd);
  RecoveryStore next(folder.Path());
  EXPECT_FALSE(next.AdoptOrphan());
}

}  // namespace
}  // namespace tivane
