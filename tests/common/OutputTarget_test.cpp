// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/OutputTarget.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/AtomicFile.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::ReadTestFile;
using testing::TempFolder;

// The two ids only have to differ from each other and from root, which runs the test; they need no
// accounts.
constexpr uid_t kFolderOwner = 65534;
constexpr uid_t kStranger = 65533;

// A link planted in a shared folder is followed only as the system's protected_symlinks would:
// by the link's owner, or when the folder's owner made it.
TEST(OutputTarget, LinksInSharedStickyFoldersFollowTheKernelsRule) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give links other owners";
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;
    bool followed;
  };
  // Refusal takes all three: a sticky folder, write permission for everybody, and a link owned by
  // neither the folder's owner nor the writing user. The last two cases each drop one of the
  // folder's conditions, and the link is followed.
  const Case cases[] = {
      {"a stranger's link in a sticky folder everybody may write", 01777, kStranger, false},
      {"the folder owner's link there", 01777, kFolderOwner, true},
      {"the user's own link there", 01777, 0, true},
      {"a stranger's link in a folder that is not sticky", 0777, kStranger, true},
      {"a stranger's link in a sticky folder only its owner writes", 01755, kStranger, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder victim, shared;
    const std::string important = victim.Write("important.DBM", "keep me");
    ASSERT_EQ(chown(shared.Path().c_str(), kFolderOwner, kFolderOwner), 0);
    ASSERT_EQ(chmod(shared.Path().c_str(), c.folderMode), 0);
    const std::string out = shared.File("out.DBM");
    ASSERT_EQ(symlink(important.c_str(), out.c_str()), 0);
    // lchown changes the link itself; chown would follow it and change the owner of important.DBM
    // instead.
    ASSERT_EQ(lchown(out.c_str(), c.linkOwner, c.linkOwner), 0);

    std::string error;
    // The writer is root, whom permission bits do not stop, so a refusal here can only come from
    // the rule about links.
    EXPECT_EQ(WriteFileAtomically(out, std::string("new"), &error), c.followed) << error;
    EXPECT_EQ(ReadTestFile(important), c.followed ? "new" : "keep me");
    if (!c.followed) {
      EXPECT_EQ(error, "cannot write " + out +
                           ": it is a link of another user in a folder everybody may write (" +
                           shared.Path() + ")");
    }
    struct stat info {};
    // The link has to survive either way: a followed one has its target written, and a refused one
    // is left alone. lstat looks at the link and not at what it points to.
    EXPECT_EQ(lstat(out.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
  }
}

TEST(OutputTarget, WhatADescriptorHoldsIsWrittenAsItIs) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  OutputTarget target;
  std::string error;
  // This path leads to a pipe, which has no folder entry to rename a new file over, so the bytes
  // must go straight into it.
  const std::string path = "/proc/self/fd/" + std::to_string(fds[1]);
  ASSERT_TRUE(FindOutputTarget(path, LinkPolicy::WriteTarget, target, &error)) << error;
  EXPECT_EQ(target.kind, OutputTarget::Kind::Stream);
  ASSERT_TRUE(WriteFileAtomically(path, std::string("through the pipe"), &error)) << error;
  // With no writer left, reading an empty pipe returns 0 instead of blocking, so a write that sent
  // nothing fails the test and does not hang it.
  close(fds[1]);
  char buffer[64] = {};
  EXPECT_EQ(read(fds[0], buffer, sizeof buffer), 16);
  EXPECT_EQ(std::string(buffer), "through the pipe");
  close(fds[0]);
}

TEST(OutputTarget, NamesWhatIsReplaced) {
  TempFolder folder;
  const std::string real = folder.Write("real.DBM", "old");
  ASSERT_EQ(symlink("real.DBM", folder.File("link.DBM").c_str()), 0);
  ASSERT_EQ(symlink("gone.DBM", folder.File("dangling.DBM").c_str()), 0);
  struct Case {
    std::string path;
    LinkPolicy links;
    std::string replaced;
    bool exists;
  };
  // A relative link is resolved against the folder it lies in, not the working directory. With
  // ReplaceLink the link is itself the thing replaced, so it counts as existing. A dangling link
  // is no error: the target is the missing file it names, with exists false.
  const Case cases[] = {
      {real, LinkPolicy::WriteTarget, real, true},
      {folder.File("link.DBM"), LinkPolicy::WriteTarget, real, true},
      {folder.File("link.DBM"), LinkPolicy::ReplaceLink, folder.File("link.DBM"), true},
      {folder.File("dangling.DBM"), LinkPolicy::WriteTarget, folder.File("gone.DBM"), false},
      {folder.File("new.DBM"), LinkPolicy::WriteTarget, folder.File("new.DBM"), false},
  };
  for (const Case& c : cases) {
    OutputTarget target;
    ASSERT_TRUE(FindOutputTarget(c.path, c.links, target, nullptr)) << c.path;
    EXPECT_EQ(target.kind, OutputTarget::Kind::File) << c.path;
    EXPECT_EQ(target.path, c.replaced) << c.path;
    EXPECT_EQ(target.exists, c.exists) << c.path;
  }
}

}  // namespace
}  // namespace tivane
