// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands that write do with each kind of thing -o names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "cli/CliFixture.h"
#include "files/Backups.h"
#include "support/DatabaseBuilder.h"
#include "support/ImageBuilder.h"
#include "support/ScopedEnv.h"

namespace tivane {
namespace {

using testing::RunCli;
using testing::TempFolder;

// Runs convert, export and make-default with -o naming different kinds of things, and checks which
// are replaced, written through or refused. For each case Make plants the thing, TypeOf records
// its type, the command runs, and then status, message, type and number of backups are compared. A
// FIFO also needs a FifoReader at work during the run. Kinds the system does not let the tests
// create are skipped with a printed note. A second test compares the bytes sent to "-" with those
// written to a file.
enum class Kind {
  Regular,
  Missing,
  LinkToRegular,
  CharDevice,
  LinkToCharDevice,
  Fifo,
  Dash,
  Folder,
  Socket,
  BlockDevice,
};

// A refusal is the text expected after "cannot write", the path and a colon, together with status
// 1. Without one the command must end with status 0.
struct Case {
  Kind kind;
  const char* name;
  const char* refusal;  // nullptr: written
};

const Case kCases[] = {
    {Kind::Regular, "regular file", nullptr},
    {Kind::Missing, "missing name", nullptr},
    {Kind::LinkToRegular, "link to a regular file", nullptr},
    {Kind::CharDevice, "character device", nullptr},
    {Kind::LinkToCharDevice, "link to a character device", nullptr},
    {Kind::Fifo, "FIFO", nullptr},
    {Kind::Dash, "-", nullptr},
    {Kind::Folder, "folder", "it is a folder"},
    {Kind::Socket, "socket", "it is a socket"},
    {Kind::BlockDevice, "block device", "it is a block device"},
};

mode_t TypeOf(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a link is reported as a link and its replacement by a plain
  // file would show. The result 0 means that nothing has this name.
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Makes `path` the kind of the case; false where the system does not let the tests make it.
bool Make(Kind kind, const TempFolder& folder, const std::string& path, const std::string& old) {
  switch (kind) {
    case Kind::Regular:
      // Write takes a name inside the folder, so the folder's path and the slash after it are cut
      // off.
      return !folder.Write(path.substr(folder.Path().size() + 1), old).empty();
    case Kind::Missing:
    case Kind::Dash:
      return true;
    case Kind::LinkToRegular:
      folder.Write("real", old);
      // The target is relative and is resolved from the link's own folder, where "real" was just
      // written.
      return symlink("real", path.c_str()) == 0;
    case Kind::CharDevice:
      // Creating a device node needs privileges on Linux. An ordinary user gets false here, and
      // the case is skipped.
      return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Kind::LinkToCharDevice:
      return mknod(folder.File("node").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
             symlink("node", path.c_str()) == 0;
    case Kind::Fifo:
      return mkfifo(path.c_str(), 0600) == 0;
    case Kind::Folder:
      return mkdir(path.c_str(), 0700) == 0;
    case Kind::Socket: {
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The path needs room for a closing zero, which copy does not write; it comes from the
      // struct being zeroed above.
      if (path.size() >= sizeof address.sun_path) return false;
      path.copy(address.sun_path, path.size());
      // Binding creates the socket's entry in the folder, and the entry stays after the descriptor
      // is closed.
      const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      return bound;
    }
    case Kind::BlockDevice:
      return mknod(path.c_str(), S_IFBLK | 0600, makedev(7, 200)) == 0;
  }
  return false;
}

// Reads what is written into a FIFO while the command runs.
class FifoReader {
 public:
  // Opening a FIFO for reading blocks until a writer opens it, and a blocking writer waits for a
  // reader in turn. The reader therefore runs in its own thread, and it reads until the last
  // writer has closed its end.
  explicit FifoReader(const std::string& path)
      : m_thread([this, path] {
          const int fd = open(path.c_str(), O_RDONLY);
          char buffer[65536];
          for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) m_read += n;
          if (fd >= 0) close(fd);
        }) {}
  // Call this once, after the command has run. The join waits for the end of the data and makes
  // the count final, and a std::thread destroyed without it would end the program.
  size_t Finish() {
    m_thread.join();
    return m_read;
  }

 private:
  // Must stay declared before m_thread: members are initialised in this order, and the thread adds
  // to the count as soon as it starts.
  size_t m_read = 0;
  std::thread m_thread;
};

struct Command {
  const char* name;
  bool takesFolder;  // -o names a folder: the case's kind is planted at its first file's name
};

std::vector<std::string> ArgsOf(const Command& command, const std::string& input,
                                const std::string& out) {
  const std::string name = command.name;
  if (name == "export") return {"export", input, "--format", "vdr", "-o", out};
  return {name, input, "-o", out};
}

TEST(OutputTargets, OnlyRegularFilesAreReplacedAndDevicesAreWrittenThrough) {
  const testing::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1331806020");  // SAT_TP_120315_1007.c
  const Command commands[] = {{"convert", false}, {"export", false}, {"make-default", true}};
  for (const Command& command : commands) {
    for (const Case& c : kCases) {
      // What this command gets as -o is the folder, so there is no "-" for it to be given in this
      // case.
      if (command.takesFolder && c.kind == Kind::Dash) continue;
      SCOPED_TRACE(std::string(command.name) + " into a " + c.name);
      TempFolder folder;
      const std::string input = testing::WriteBytes(
          folder, "in.bin",
          testing::BuildImage(testing::ImageSpecOf(testing::BuildDatabase(1, 2, 3),
                                                   ImageKind::Current)));
      const std::string path = c.kind == Kind::Dash ? "-"
                               : command.takesFolder ? folder.File("SAT_TP_120315_1007.c")
                                                     : folder.File("out");
      // Each old file differs, so that each is backed up (an unchanged copy is not kept twice).
      const std::string old = std::string("old ") + command.name + " " + c.name;
      if (!Make(c.kind, folder, path, old)) {
        std::printf("skipped %s: cannot be made here\n", c.name);
        continue;
      }
      const mode_t typeBefore = TypeOf(path);
      // Backups are looked up by the name of the file really written, so a link counts under
      // "real". For "-" there is no slash, and npos + 1 wraps to 0, which leaves the whole name.
      const std::string fileName =
          c.kind == Kind::LinkToRegular ? "real" : path.substr(path.rfind('/') + 1);
      const size_t backupsBefore = ListBackups(DefaultBackupFolder(), fileName).size();
      std::optional<FifoReader> reader;
      // The reader has to be waiting before the command starts, and its count is taken only after
      // the command has ended.
      if (c.kind == Kind::Fifo) reader.emplace(path);
      const auto r = RunCli(ArgsOf(command, input, command.takesFolder ? folder.Path() : path));
      const size_t fifoBytes = reader ? reader->Finish() : 0;

      if (c.refusal) {
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("cannot write " + path + ": " + c.refusal), std::string::npos)
            << r.err;
      } else {
        EXPECT_EQ(r.status, 0) << r.err;
      }
      if (c.kind == Kind::Dash) {
        EXPECT_FALSE(r.out.empty());
        EXPECT_EQ(TypeOf(folder.File("-")), 0u);
      } else if (c.kind == Kind::Missing) {
        EXPECT_EQ(TypeOf(path), static_cast<mode_t>(S_IFREG));
      } else {
        EXPECT_EQ(TypeOf(path), typeBefore);  // a link stays a link, a node a node
      }
      if (c.kind == Kind::LinkToRegular || c.kind == Kind::Regular) {
        const std::string file = c.kind == Kind::Regular ? path : folder.File("real");
        EXPECT_NE(testing::ReadTestFile(file), old);
      }
      if (c.kind == Kind::LinkToCharDevice) {
        // The check above saw only the link. This one shows that the node behind it was not
        // replaced either.
        EXPECT_EQ(TypeOf(folder.File("node")), static_cast<mode_t>(S_IFCHR));
      }
      if (c.kind == Kind::Fifo) {
        EXPECT_GT(fifoBytes, 0u);
      }
      // Only a regular file written over is kept among the backups.
      const bool replacedAFile = c.kind == Kind::Regular || c.kind == Kind::LinkToRegular;
      // export overwrites without keeping the old file, so the count grows by one only for the
      // other two commands.
      const bool backedUp = std::string(command.name) != "export" && replacedAFile;
      EXPECT_EQ(ListBackups(DefaultBackupFolder(), fileName).size(),
                backupsBefore + (backedUp ? 1 : 0));
    }
  }
}

TEST(OutputTargets, DashWritesTheSameBytesAsAFile) {
  TempFolder folder;
  const std::string input = testing::WriteBytes(
      folder, "in.bin",
      testing::BuildImage(testing::ImageSpecOf(testing::BuildDatabase(1, 2, 3), ImageKind::Current)));
  // Each list of arguments ends in -o, so the target can simply be appended.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", input, "-o"},
        std::vector<std::string>{"export", input, "--format", "satellites-xml", "-o"},
        std::vector<std::string>{"reorder", input, "--like", input, "-o"}}) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> toFile = args, toStream = args;
    toFile.push_back(folder.File(args[0] + ".out"));
    toStream.push_back("-");
    const auto file = RunCli(toFile);
    const auto stream = RunCli(toStream);
    ASSERT_EQ(file.status, 0) << file.err;
    ASSERT_EQ(stream.status, 0) << stream.err;
    EXPECT_EQ(stream.out, testing::ReadTestFile(folder.File(args[0] + ".out")));
    // What the command reports besides the file goes to stderr then.
    if (args[0] == "reorder") {
      // With a file as target the summary is on stdout. With "-" stdout carries the list itself,
      // so the same text has to turn up in stderr.
      EXPECT_NE(stream.err.find(file.out), std::string::npos) << stream.err;
    }
  }
}

}  // namespace
}  // namespace tivane
