// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/cnComm.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "support/PtyPeer.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using testing::kUnprivilegedId;
using testing::PtyPeer;
using testing::RunUnprivileged;

// Exercises the serial port class on pseudo-terminals: opening and exclusive use, line settings,
// timed reads and waits, purging, closing, and the messages shown when an open fails. Most tests
// get a ready port from one helper that opens, purges and configures it in that order and returns
// null if any step fails, so they assert on the result first. Root passes permission checks and
// the terminal's exclusive flag, so tests about access rights run the open in an unprivileged
// child, which reports back through its exit status.
std::unique_ptr<cnComm> OpenConfigured(const std::string& device, LinkTiming timing = {}) {
  auto port = std::make_unique<cnComm>(timing);
  if (!port->Open(device) || !port->Purge(PurgeMode::All) || !port->ApplyLineSettings()) {
    return nullptr;
  }
  return port;
}

// Collects the standard output of a shell command until fread returns 0. If the pipe cannot be
// opened the result is empty, and the command's exit status is not passed on.
std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The device number is the index itself and the label is one higher, so index 0 is ttyS0 and COM1.
// Valid indexes run from 0 to 1023; outside that range both names are still filled in and only the
// flag is false.
TEST(PortName, ComIndexNamesTtySAndCom) {
  struct Case {
    int index;
    const char* device;
    const char* label;
    bool valid;
  };
  const Case cases[] = {
      {0, "/dev/ttyS0", "COM1", true},          {8, "/dev/ttyS8", "COM9", true},
      {1023, "/dev/ttyS1023", "COM1024", true}, {1024, "/dev/ttyS1024", "COM1025", false},
      {-1, "/dev/ttyS-1", "COM0", false},
  };
  for (const Case& c : cases) {
    const PortName port = PortFromComIndex(c.index);
    EXPECT_EQ(port.device, c.device);
    EXPECT_EQ(port.label, c.label);
    EXPECT_EQ(port.valid, c.valid) << c.index;
  }
  EXPECT_EQ(OpenFailedMessage(PortFromComIndex(0)),
            "Open COM1 faild. Make sure the COM can work well and is not be using.");
  // A port made from a device path has no COM number, so the path itself stands in the message.
  EXPECT_EQ(OpenFailedMessage(PortFromDevice("/dev/ttyUSB0")),
            "Open /dev/ttyUSB0 faild. Make sure the COM can work well and is not be using.");
}

TEST(cnComm, RefusesMissingDevicesAndFilesThatAreNoTerminal) {
  cnComm port;
  EXPECT_FALSE(port.Open("/nonexistent/tty"));
  EXPECT_FALSE(port.IsOpen());
  // This device exists and can be opened, so the refusal must come from the check that it is a
  // terminal.
  EXPECT_FALSE(port.Open("/dev/null"));
  EXPECT_FALSE(port.IsOpen());
  uint8_t byte = 0;
  // On a port that is not open, a read gives 0 bytes and a purge reports failure.
  EXPECT_EQ(port.Read(&byte, 1), 0u);
  EXPECT_FALSE(port.Purge(PurgeMode::All));
}

TEST(cnComm, AppliesRaw115200EightNOneWithoutFlowControl) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  port->Close();  // the settings stay with the terminal; the exclusive lock goes
  // Error output is merged in, so if stty itself fails, its complaint shows up in the failure text
  // below.
  const std::string settings = RunCommand("stty -a -F " + peer.SlavePath() + " 2>&1");
  for (const char* expected :
       {"speed 115200 baud", " cs8", "-parenb", "-cstopb", "-crtscts", "-ixon", "-ixoff", "-icanon",
        "-echo", "-opost", "clocal", "cread"}) {
    EXPECT_NE(settings.find(expected), std::string::npos) << expected << " in\n" << settings;
  }
}

// The kernel's exclusive flag does not stop a process with root's privileges, so refusing the
// second open takes a check by the class itself. The refused object stays usable: the same one
// opens the port at the end, once the first has closed it.
TEST(cnComm, IsExclusiveForRootToo) {
  PtyPeer peer;
  auto first = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(first);
  cnComm second;
  EXPECT_FALSE(second.Open(peer.SlavePath()));
  EXPECT_EQ(second.LastOpenFailure(), OpenFailure::InUse);
  // Refusing the second open leaves the first one's exclusive use in place.
  EXPECT_EQ(RunUnprivileged([&] {
              cnComm other;
              return other.Open(peer.SlavePath()) ? 1 : 0;
            }),
            0);
  first->Close();
  EXPECT_TRUE(second.Open(peer.SlavePath()));
}

TEST(cnComm, AnOrdinaryUserOpensThePortAgainAfterClosingIt) {
  PtyPeer peer;
  // Hands the terminal to the unprivileged user, who could otherwise be refused for lack of
  // permission.
  ASSERT_EQ(::chown(peer.SlavePath().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  EXPECT_EQ(RunUnprivileged([&] {
              for (int i = 0; i < 2; ++i) {
                // The port is released by its destructor at the end of each round. A status of 10
                // means the first open failed, and 11 that the first round left the port locked.
                auto port = OpenConfigured(peer.SlavePath());
                if (!port) return 10 + i;
              }
              return 0;
            }),
            0);
}

// The exclusive flag belongs to the terminal and not to the process. While another program keeps
// the terminal alive, the flag can outlast a tool that was killed without closing.
TEST(cnComm, AToolKilledHoldingThePortLeavesItFreeForAnOrdinaryUser) {
  PtyPeer bridge;  // holds the terminal alive, as socat or ser2net would
  const std::string device = bridge.SlavePath();
  ASSERT_EQ(::chown(device.c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId), 0);
  // The child reports through this pipe once its open has returned, so it is not killed before it
  // holds the port.
  int opened[2];
  ASSERT_EQ(::pipe(opened), 0);
  const pid_t tool = ::fork();
  if (tool == 0) {
    cnComm port;
    const char ok = port.Open(device) ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(opened[1], &ok, 1);
    // The child must never return from here, or it would go on running the rest of the tests as a
    // second copy.
    for (;;) ::pause();
  }
  char ok = 0;
  ASSERT_EQ(::read(opened[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  ::kill(tool, SIGKILL);  // no Close, no TIOCNXCL of its own
  ::waitpid(tool, nullptr, 0);
  ::close(opened[0]);
  ::close(opened[1]);

  const int status = RunUnprivileged([&] {
    // The flag is cleared a moment after the tool died.
    for (int attempt = 0; attempt < 100; ++attempt) {
      cnComm port;
      if (port.Open(device)) return 0;
      // Only "in use" can pass with time, so any other reason ends the loop at once with its own
      // status. The attempts add up to about one second.
      if (port.LastOpenFailure() != OpenFailure::InUse) return 2;
      std::this_thread::sleep_for(10ms);
    }
    return 1;
  });
  EXPECT_EQ(status, 0) << "1: still refused as in use";
}

TEST(cnComm, SaysWhyAnOpenFailed) {
  testing::TempFolder folder;
  const std::string file = folder.Write("plain.txt", "not a port");
  PtyPeer forbidden;
  // With mode 0 an ordinary user is refused, but root would still get in, so this row has to run
  // unprivileged.
  ASSERT_EQ(::chmod(forbidden.SlavePath().c_str(), 0), 0);
  struct Case {
    std::string device;
    OpenFailure why;
    bool unprivileged;
  };
  const Case cases[] = {
      {"/nonexistent/tty", OpenFailure::NoDevice, false},
      {"/dev/ttyS1023", OpenFailure::NoDevice, false},
      {file, OpenFailure::NotSerial, false},
      {folder.Path(), OpenFailure::NotSerial, false},
      {"/dev/null", OpenFailure::NotSerial, false},
      {forbidden.SlavePath(), OpenFailure::Permission, true},
  };
  for (const Case& c : cases) {
    // The reason is returned as an int because it may have to travel through a child's exit
    // status.
    auto why = [&] {
      cnComm port;
      EXPECT_FALSE(port.Open(c.device)) << c.device;
      return static_cast<int>(port.LastOpenFailure());
    };
    EXPECT_EQ(c.unprivileged ? RunUnprivileged(why) : why(), static_cast<int>(c.why)) << c.device;
  }
}

// Joining the group helps only if the device belongs to it, its mode lets the group read and
// write, and the user is not yet a member. Just the middle row meets all three conditions; the
// others break at least one and expect the owner and mode to be named.
TEST(OpenFailedMessage, APermissionHintNamesTheDialoutGroupOnlyWhenItWouldHelp) {
  const std::optional<gid_t> dialout = [] () -> std::optional<gid_t> {
    const group* g = ::getgrnam("dialout");
    return g ? std::optional<gid_t>(g->gr_gid) : std::nullopt;
  }();
  // Creating device nodes and changing their owner needs root, and the expected texts need the
  // group to exist.
  if (!dialout || ::geteuid() != 0) GTEST_SKIP() << "needs root and a dialout group";
  testing::TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);  // the child may look at the nodes
  PtyPeer peer;
  struct stat tty {};
  // The terminal's device number is taken from here, so that each node below leads to the same
  // terminal but has its own owner, group and mode.
  ASSERT_EQ(::stat(peer.SlavePath().c_str(), &tty), 0);
  const std::string dialoutHint =
      "Your user may not use serial ports. Add it to the dialout group: sudo usermod -aG dialout "
      "$USER, then log in again.";
  struct Case {
    const char* name;
    gid_t group;
    mode_t mode;
    bool userInDialout;
    std::string hint;
  };
  const Case cases[] = {
      {"root0600", 0, 0600, true,
       "The device belongs to root:root with mode 0600, which does not let your user read and "
       "write it."},
      {"dialout0660", *dialout, 0660, false, dialoutHint},
      {"dialout0600", *dialout, 0600, true,
       "The device belongs to root:dialout with mode 0600, which does not let your user read and "
       "write it."},
  };
  for (const Case& c : cases) {
    const std::string node = folder.File(c.name);
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | c.mode, tty.st_rdev), 0) << node;
    ASSERT_EQ(::chown(node.c_str(), 0, c.group), 0);
    // Sets the mode again because mknod applies the umask: with 022, for example, 0660 would have
    // become 0640.
    ASSERT_EQ(::chmod(node.c_str(), c.mode), 0);
    const PortName port = PortFromDevice(node);
    const std::string expected = "Open " + node +
                                 " faild. Make sure the COM can work well and is not be using.\n" +
                                 c.hint;
    // The message is built in the child too, under the same user and groups that were refused.
    // Status 2 means the open succeeded, 1 that the text differs.
    const int status = RunUnprivileged(
        [&] {
          cnComm comm;
          if (comm.Open(node)) return 2;
          return OpenFailedMessage(port, comm.LastOpenFailure()) == expected ? 0 : 1;
        },
        c.userInDialout ? std::vector<gid_t>{*dialout} : std::vector<gid_t>{});
    EXPECT_EQ(status, 0) << c.name << ": expected " << expected;
  }
}

// Whatever the reason, the first line stays the same and the explanation follows on a new line. An
// unclassified failure adds nothing, not even a line break.
TEST(OpenFailedMessage, KeepsItsFirstLineAndAddsTheReason) {
  const PortName port = PortFromDevice("/dev/ttyUSB0");
  const std::string first =
      "Open /dev/ttyUSB0 faild. Make sure the COM can work well and is not be using.";
  struct Case {
    OpenFailure why;
    std::string message;
  };
  const Case cases[] = {
      {OpenFailure::NoDevice, first + "\nThere is no such device."},
      {OpenFailure::Permission,
       first + "\nYour user may not use serial ports. Add it to the dialout group: sudo usermod "
               "-aG dialout $USER, then log in again."},
      {OpenFailure::InUse, first + "\nThe port is in use by another program."},
      {OpenFailure::NotSerial, first + "\nThis is not a serial port."},
      {OpenFailure::Other, first},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenFailedMessage(port, c.why), c.message);
}

TEST(cnComm, ReadReturnsOnceAllBytesCameAndTimesOutAfterConstantPlusPerByte) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath(), LinkTiming{0.05});  // 1000 + n ms becomes 1/20
  ASSERT_TRUE(port);
  peer.Write({1, 2, 3});
  uint8_t buffer[200];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port->Read(buffer, 3), 3u);
  // The full timeout for 3 bytes would be (1000 + 3) ms × 0.05, about 50 ms, so finishing within
  // 40 ms shows that the read did not wait for it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 40ms);
  EXPECT_EQ(buffer[2], 3);

  start = std::chrono::steady_clock::now();
  EXPECT_EQ(port->Read(buffer, 200), 0u);
  const auto took = std::chrono::steady_clock::now() - start;
  // A timeout without the per-byte part would end at 50 ms and fail here. The bound is 1 ms below
  // the computed 60.
  EXPECT_GE(took, 59ms);  // (1000 + 200) ms × 0.05
  EXPECT_LT(took, 200ms);
}

TEST(cnComm, WaitForBytesEndsOnlyOnceThatManyBytesWait) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  peer.Write({1, 2, 3});
  EXPECT_EQ(port->WaitForBytes(4, 30ms), WaitOutcome::Timeout);
  EXPECT_EQ(port->WaitForBytes(3, 0ms), WaitOutcome::Ready);  // nothing is lost by waiting
  // Supplies the missing fourth byte while the main thread is already waiting, or shortly before
  // it starts to.
  std::thread late([&] {
    std::this_thread::sleep_for(20ms);
    peer.Write({4});
  });
  const auto start = std::chrono::steady_clock::now();
  // Without a time limit only the fourth byte can end this wait.
  EXPECT_EQ(port->WaitForBytes(4, std::nullopt), WaitOutcome::Ready);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
  // Joined before the next ASSERT, which may leave the function: destroying a thread that is still
  // joinable ends the whole program.
  late.join();
  uint8_t buffer[4];
  ASSERT_EQ(port->Read(buffer, 4), 4u);
  EXPECT_EQ(buffer[3], 4);
}

TEST(cnComm, WritesReachThePeerAndPurgeDropsWhatWaits) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  // Includes 0x00 and 0xFF, which a text-minded or non-raw path could cut off or alter.
  const uint8_t bytes[] = {0xA5, 0x5A, 0x00, 0xFF};
  port->Write(bytes, sizeof bytes);
  EXPECT_EQ(peer.Read(4, 500ms), std::vector<uint8_t>(bytes, bytes + 4));

  peer.Write({9, 9, 9});
  std::this_thread::sleep_for(20ms);
  // Makes sure the three bytes have really arrived. Otherwise the purge would have nothing to drop
  // and the final check would pass for the wrong reason.
  EXPECT_EQ(port->WaitForBytes(3, 0ms), WaitOutcome::Ready);
  EXPECT_TRUE(port->Purge(PurgeMode::All));
  EXPECT_EQ(port->WaitForBytes(1, 0ms), WaitOutcome::Timeout);
}

TEST(cnComm, CloseIsQuickAndSafeTwice) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  const auto start = std::chrono::steady_clock::now();
  port->Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_FALSE(port->IsOpen());
  port->Close();  // safe twice
}

}  // namespace
}  // namespace tivane::link
