// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

std::string MakeTempFolder() {
  char name[] = "/tmp/tivane-atomic-XXXXXX";
  return mkdtemp(name);
}

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporary) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/out.bin";
  ASSERT_TRUE(WriteFileAtomically(path, std::string("old")));
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new bytes")));
  std::string read;
  ASSERT_TRUE(ReadWholeFile(path, read));
  EXPECT_EQ(read, "new bytes");
  EXPECT_EQ(system(("test $(ls -A " + folder + " | wc -l) -eq 1").c_str()), 0);
  std::filesystem::remove_all(folder);
}

TEST(AtomicFile, FailureKeepsTheOldFile) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/out.bin";
  ASSERT_TRUE(WriteFileAtomically(path, std::string("old")));
  // The target is a folder that cannot be replaced by a file.
  const std::string blocked = folder + "/blocked";
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  ASSERT_EQ(mkdir((blocked + "/x").c_str(), 0755), 0);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(blocked, std::string("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(WriteFileAtomically(folder + "/missing/out.bin", std::string("new")));
  std::string read;
  ASSERT_TRUE(ReadWholeFile(path, read));
  EXPECT_EQ(read, "old");
  std::filesystem::remove_all(folder);
}

TEST(AtomicFile, ReadOfMissingFileFails) {
  std::string bytes;
  std::string error;
  EXPECT_FALSE(ReadWholeFile("/nonexistent/file", bytes, &error));
  EXPECT_NE(error.find("/nonexistent/file"), std::string::npos);
}

using testing::ReadTestFile;
using testing::TempFolder;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Every name in the folder, as `ls -A` lists them.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, PathInFolderPutsOneSlashBetween) {
  const struct {
    const char* folder;
    const char* path;
  } cases[] = {{"out", "out/a.c"}, {"out/", "out/a.c"}, {"/", "/a.c"}, {"", "a.c"}};
  for (const auto& c : cases) EXPECT_EQ(PathInFolder(c.folder, "a.c"), c.path) << c.folder;
}

TEST(AtomicFile, SavingThroughALinkWritesItsTargetAndKeepsItsMode) {
  TempFolder folder;
  ASSERT_EQ(mkdir(folder.File("real").c_str(), 0755), 0);
  const std::string target = folder.Write("real/list.DBM", "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // A relative link to a relative link.
  ASSERT_EQ(symlink("real/list.DBM", folder.File("first").c_str()), 0);
  ASSERT_EQ(symlink("first", folder.File("link.DBM").c_str()), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("link.DBM"), std::string("new"), &error)) << error;
  EXPECT_EQ(ReadTestFile(target), "new");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.DBM")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("first")));
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"first", "link.DBM", "real"}));
  EXPECT_EQ(Names(folder.File("real")), (std::vector<std::string>{"list.DBM"}));
  // A link to a file not there yet creates it.
  ASSERT_EQ(symlink("real/new.DBM", folder.File("dangling").c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(folder.File("dangling"), std::string("made"), &error)) << error;
  EXPECT_EQ(ReadTestFile(folder.File("real/new.DBM")), "made");
}

TEST(AtomicFile, ReplaceLinkNeverTouchesTheLinksTarget) {
  TempFolder folder;
  const std::string target = folder.Write("elsewhere.txt", "keep me");
  ASSERT_EQ(symlink(target.c_str(), folder.File("Result.txt").c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(folder.File("Result.txt"), std::string("log"), nullptr,
                                  LinkPolicy::ReplaceLink));
  EXPECT_EQ(ReadTestFile(target), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.File("Result.txt")));
  EXPECT_EQ(ReadTestFile(folder.File("Result.txt")), "log");
}

// Runs `job` in a child process and returns its exit status; `asNormalUser` runs it as the user
// nobody when the tests run as root (as CI does), for what a normal user may do.
int InChild(const std::function<int()>& job, bool asNormalUser) {
  const pid_t child = fork();
  if (child == 0) {
    if (asNormalUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(job());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AtomicFile, RefusesFilesTheUserCouldNotWriteInPlace) {
  TempFolder folder;
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);  // anyone may create and rename here
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    mode_t mode;
    bool otherOwner;  // owned by root while the job runs as nobody
  };
  const Case cases[] = {{"readonly.DBM", 0444, false}, {"others.DBM", 0644, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.otherOwner && !root) {
      std::printf("skipped %s: needs root to own a file of another user\n", c.name);
      continue;
    }
    const std::string path = folder.Write(c.name, "old");
    if (root && !c.otherOwner) {
      ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const int status = InChild(
        [&] {
          std::string error;
          if (WriteFileAtomically(path, std::string("new"), &error)) return 1;
          return error == "cannot write " + path + ": Permission denied" ? 0 : 2;
        },
        true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadTestFile(path), "old");
    EXPECT_EQ(ModeOf(path), c.mode);
  }
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"others.DBM", "readonly.DBM"}));
}

TEST(AtomicFile, TemporariesNoLiveWriterHoldsAreRemovedWhateverTheirAge) {
  TempFolder folder;
  for (const char* name : {".tivane-a1B2c3", ".tivane-young1", ".tivane-toolong1", "keep.txt",
                           ".tivane-held01"}) {
    folder.Write(name, "x");
  }
  // A writer at work holds its temporary locked.
  const int held = open(folder.File(".tivane-held01").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_TRUE(WriteFileAtomically(folder.File("out.DBM"), std::string("new")));
  close(held);
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{".tivane-held01", ".tivane-toolong1",
                                                            "keep.txt", "out.DBM"}));
}

TEST(AtomicFile, AKillBeforeTheRenamesLeavesTheOldSetAndNoTemporary) {
  TempFolder folder;
  const std::string a = folder.Write("a.c", "old a");
  const std::string b = folder.Write("b.c", "old b");
  const pid_t child = fork();
  if (child == 0) {
    AtomicFileSet set;
    if (!set.Stage(a, std::string("new a")) || !set.Stage(b, std::string("new b"))) _exit(1);
    kill(getpid(), SIGKILL);  // as a user's kill in the middle of the job
    _exit(2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadTestFile(a), "old a");
  EXPECT_EQ(ReadTestFile(b), "old b");
  // Unnamed files vanish with the process (file systems without them leave a stale one).
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"a.c", "b.c"}));
}

TEST(AtomicFile, ASetIsWrittenWholeOrNotAtAll) {
  TempFolder folder;
  const std::string a = folder.Write("a.c", "old a");
  {
    AtomicFileSet set;
    ASSERT_TRUE(set.Stage(a, std::string("new a")));
    std::string error;
    EXPECT_FALSE(set.Stage(folder.File("none/b.c"), std::string("new b"), &error));
    EXPECT_EQ(error, "cannot create a file in " + folder.File("none") +
                         ": No such file or directory");
  }
  EXPECT_EQ(ReadTestFile(a), "old a");
  AtomicFileSet set;
  ASSERT_TRUE(set.Stage(a, std::string("new a")));
  ASSERT_TRUE(set.Stage(folder.File("b.c"), std::string("new b")));
  EXPECT_EQ(ReadTestFile(a), "old a");  // nothing is in place before Commit
  ASSERT_TRUE(set.Commit());
  EXPECT_EQ(ReadTestFile(a), "new a");
  EXPECT_EQ(ReadTestFile(folder.File("b.c")), "new b");
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"a.c", "b.c"}));
}

TEST(AtomicFile, AFullDiskNamesItsReason) {
  // A file size limit fails the write as a full disk does, without needing one.
  TempFolder folder;
  const std::string path = folder.Write("out.bin", "old");
  const int status = InChild(
      [&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        if (WriteFileAtomically(path, std::string(5000, 'x'), &error)) return 1;
        return error == "cannot write " + path + ": File too large" ? 0 : 2;
      },
      false);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadTestFile(path), "old");
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"out.bin"}));
}

int g_stopAtStep = -1;  // the step of a commit at which the child is killed
int g_stepsReached = 0;

void KillAtStep(CommitStep) {
  if (g_stepsReached++ == g_stopAtStep) kill(getpid(), SIGKILL);
}

// A kill at any step of a set's commit leaves what the next write into the folder turns into
// the whole old set or the whole new one, with no temporary and no journal left over.
TEST(AtomicFile, TheNextWriteFinishesASetAKillInterrupted) {
  struct Case {
    const char* step;
    bool newSet;  // after the next write: the new set (else the old one)
  };
  // Steps in the order they come: names given, journal written, three renames, folder synced,
  // journal removed.
  const Case cases[] = {{"names given", false}, {"journal written", true},
                        {"first rename", true}, {"second rename", true},
                        {"third rename", true}, {"folder synced", true},
                        {"journal removed", true}};
  const char* names[] = {"SAT_TP.c", "PROG.c", "PROG.bin"};
  for (int step = 0; step < static_cast<int>(std::size(cases)); ++step) {
    SCOPED_TRACE(cases[step].step);
    TempFolder folder;
    for (const char* name : names) folder.Write(name, std::string("old ") + name);
    const pid_t child = fork();
    if (child == 0) {
      g_stopAtStep = step;
      SetCommitStepHook(KillAtStep);
      AtomicFileSet set;
      for (const char* name : names) {
        if (!set.Stage(folder.File(name), std::string("new ") + name)) _exit(1);
      }
      _exit(set.Commit() ? 2 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with " << WEXITSTATUS(status);
    ASSERT_TRUE(WriteFileAtomically(folder.File("next.txt"), std::string("next")));
    for (const char* name : names) {
      EXPECT_EQ(ReadTestFile(folder.File(name)),
                std::string(cases[step].newSet ? "new " : "old ") + name);
    }
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{"PROG.bin", "PROG.c", "SAT_TP.c", "next.txt"}));
  }
}

// A file written where none was has no named temporary at any step: a kill leaves the whole file
// or nothing, not even before the next write.
TEST(AtomicFile, ANewFileLeavesNoTemporaryAtAnyStep) {
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
      g_stopAtStep = step;
      SetCommitStepHook(KillAtStep);
      _exit(WriteFileAtomically(folder.File("new.DBM"), std::string("new")) ? 2 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::vector<std::string> names = Names(folder.Path());
    EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"new.DBM"})
        << names.size() << " names, the first " << (names.empty() ? "" : names.front());
    if (!names.empty()) {
      EXPECT_EQ(ReadTestFile(folder.File("new.DBM")), "new");
    }
  }
}

// Makes every later umask() call of this process kill it, so that a write that sets the umask,
// even for a moment, shows.
bool ForbidUmask() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_umask, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Saves run on several threads at once (uploads to several receivers): the umask, shared by
// all of them, is read and never set.
TEST(AtomicFile, NewFilesTakeTheUmaskWithoutSettingIt) {
  TempFolder folder;
  const std::string path = folder.File("new.DBM");
  const int status = InChild(
      [&] {
        umask(027);
        if (!ForbidUmask()) return 3;
        if (!WriteFileAtomically(path, std::string("new"))) return 1;
        return ModeOf(path) == 0640 ? 0 : 2;
      },
      false);
  EXPECT_EQ(status, 0) << "a child killed for calling umask() ends with -1";
}

}  // namespace
}  // namespace tivane
