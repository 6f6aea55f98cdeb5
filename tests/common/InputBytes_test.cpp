// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/InputBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "support/PipedInput.h"
#include "support/TempFolder.h"

namespace tivane {
namespace {

using testing::PipedStandardInput;
using testing::TempFolder;
using Outcome = InputBytes::Outcome;

std::string Text(const InputBytes& input) {
  return std::string(input.bytes.begin(), input.bytes.end());
}

// Makes the character device `major`:`minor` at `path`; false where nodes cannot be made.
bool MakeDevice(const std::string& path, unsigned major, unsigned minor) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) == 0;
}

// The cap is inclusive: 2000 bytes pass with a cap of 2000 and are refused with 1999. A refused
// input hands back no bytes, only the outcome and the message.
TEST(InputBytes, ReadsFilesAndDevicesUpToTheirCap) {
  TempFolder folder;
  const std::string file = folder.Write("list.xml", std::string(2000, 'x'));
  const std::string empty = folder.Write("empty", "");
  const std::string zero = folder.File("zero");
  const std::string null = folder.File("null");
  // On Linux, 1:5 is the number of /dev/zero and 1:3 that of /dev/null. Where nodes cannot be
  // made, the whole test is skipped, the cases with plain files included.
  if (!MakeDevice(zero, 1, 5) || !MakeDevice(null, 1, 3)) GTEST_SKIP() << "mknod: not permitted";
  struct Case {
    std::string path;
    uint64_t cap;
    Outcome outcome;
    size_t size;
    std::string error;
  };
  // With UINT64_MAX as the cap, computing one byte past it would wrap to 0, and the 2000 bytes
  // must still come back whole.
  const Case cases[] = {
      {file, 2000, Outcome::Read, 2000, ""},
      {file, UINT64_MAX, Outcome::Read, 2000, ""},
      {file, 1999, Outcome::TooLarge, 0, file + " is larger than 1999 bytes"},
      {empty, 0, Outcome::Read, 0, ""},
      // An endless device stops one byte after its cap; one that ends is read like a file.
      {zero, 1 << 20, Outcome::TooLarge, 0, zero + " is larger than 1048576 bytes"},
      {null, 1 << 20, Outcome::Read, 0, ""},
      {folder.Path(), 1 << 20, Outcome::CannotOpen, 0,
       "cannot open " + folder.Path() + ": Is a directory"},
      {folder.File("missing"), 1 << 20, Outcome::CannotOpen, 0,
       "cannot open " + folder.File("missing") + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    const InputBytes input = ReadInputOnce(c.path, c.cap);
    EXPECT_EQ(input.outcome, c.outcome) << c.path << " " << c.cap;
    EXPECT_EQ(input.bytes.size(), c.size) << c.path << " " << c.cap;
    EXPECT_EQ(input.error, c.error) << c.path << " " << c.cap;
  }
}

// A writer that sends `text` into the FIFO at `path` and ends.
pid_t WriteIntoFifo(const std::string& path, const std::string& text) {
  // Opening a FIFO for writing blocks until a reader opens it, so this has to happen in another
  // process: done in the test's own, it would wait forever for the read that comes after it.
  const pid_t child = fork();
  if (child == 0) {
    FILE* fifo = std::fopen(path.c_str(), "w");
    if (fifo) std::fwrite(text.data(), 1, text.size(), fifo);
    // fclose flushes what fwrite buffered, so its result belongs in the exit status. _exit keeps
    // the child from running the exit handlers and flushing the output buffers it inherited from
    // the test.
    _exit(fifo && std::fclose(fifo) == 0 ? 0 : 1);
  }
  // The caller has to wait for the returned process, or it stays behind as a zombie.
  return child;
}

TEST(InputBytes, AFifoIsReadWholeOnce) {
  TempFolder folder;
  const std::string fifo = folder.File("list.xml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // More than 300000 bytes do not fit a pipe's usual 64 KiB buffer, so the writer blocks until the
  // reader drains it, and one read call cannot return the whole text.
  const std::string text = "<satellites>" + std::string(300000, ' ') + "</satellites>\n";
  const pid_t writer = WriteIntoFifo(fifo, text);
  const InputBytes input = ReadInputOnce(fifo, 1 << 20);
  int status = 0;
  // Waiting comes after the read: the writer cannot end before its text is drained, so the other
  // order would hang.
  waitpid(writer, &status, 0);
  EXPECT_EQ(input.outcome, Outcome::Read) << input.error;
  EXPECT_EQ(Text(input), text);
}

// A stream is read in pieces and put together: every byte in its place, at piece boundaries
// too, and the cap holds across pieces.
TEST(InputBytes, AStreamOfManyPiecesComesTogetherInOrder) {
  struct Case {
    size_t size;
    uint64_t cap;
    Outcome outcome;
  };
  // Sizes one below, at and one above 64 KiB catch a byte lost or doubled at such a boundary. The
  // last two cases put the same large stream exactly at its cap and one byte over it.
  const Case cases[] = {
      {(1 << 16) - 1, 1 << 22, Outcome::Read}, {1 << 16, 1 << 22, Outcome::Read},
      {(1 << 16) + 1, 1 << 22, Outcome::Read}, {3800000, 3800000, Outcome::Read},
      {3800000, 3799999, Outcome::TooLarge},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string fifo = folder.File("list.conf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string text(c.size, '\0');
    // The letters repeat after 26 bytes, and 65536 leaves 16 when divided by 26. Offset 0 holds a
    // and offset 65536 holds i (16 * 7 % 26 = 8), so two 64 KiB pieces swapped or repeated change
    // the text.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
    const pid_t writer = WriteIntoFifo(fifo, text);
    const InputBytes input = ReadInputOnce(fifo, c.cap);
    kill(writer, SIGKILL);  // a refused stream is not read to its end
    int status = 0;
    // The status goes unchecked, since the kill may come before or after the writer's own end.
    waitpid(writer, &status, 0);
    EXPECT_EQ(input.outcome, c.outcome) << c.size << " " << c.cap;
    // A refused stream gives an empty result even though many pieces were read before the cap was
    // passed.
    EXPECT_EQ(Text(input), c.outcome == Outcome::Read ? text : "") << c.size;
  }
}

TEST(InputBytes, DashIsStandardInputWhichStaysOpen) {
  const std::string text = "a channel list from a pipe\n";
  InputBytes input;
  bool stillOpen = false;
  {
    PipedStandardInput piped(text);
    input = ReadInputOnce("-", 1000);
    // This is asked while the piped input is still in place, so the answer is about the descriptor
    // just read. F_GETFD fails on a closed descriptor.
    stillOpen = fcntl(STDIN_FILENO, F_GETFD) != -1;
  }
  EXPECT_EQ(input.outcome, Outcome::Read) << input.error;
  EXPECT_EQ(Text(input), text);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(InputName("-"), "standard input");
  // Only the bare dash means standard input, so a file of that name can still be reached as ./-
  EXPECT_EQ(InputName("./-"), "./-");
}

TEST(InputBytes, TooLongStandardInputIsNamedAsSuch) {
  PipedStandardInput piped("0123456789");
  // Ten bytes against a cap of 9: one too many is enough.
  const InputBytes input = ReadInputOnce("-", 9);
  EXPECT_EQ(input.outcome, Outcome::TooLarge);
  EXPECT_EQ(input.error, "standard input is larger than 9 bytes");
  EXPECT_TRUE(input.bytes.empty());
}

TEST(InputBytes, OwnFilesStopAtTheSizeLimit) {
  TempFolder folder;
  const std::string big = folder.Write("big", std::string(2000, 'x'));
  struct Case {
    std::string path;
    size_t limit;
    bool read;
  };
  // /dev/zero reports a size of 0 and never ends, so the limit has to be held while reading and
  // not by a look at the file size beforehand.
  const Case cases[] = {
      {big, 2000, true}, {big, 1999, false}, {"/dev/zero", 1 << 20, false}, {big, kNoSizeLimit, true}};
  for (const Case& c : cases) {
    std::string bytes, error;
    EXPECT_EQ(ReadWholeFile(c.path, bytes, &error, c.limit), c.read) << c.path << " " << c.limit;
    if (!c.read) {
      EXPECT_EQ(error, c.path + " is larger than " + std::to_string(c.limit) + " bytes");
    }
  }
}

}  // namespace
}  // namespace tivane
