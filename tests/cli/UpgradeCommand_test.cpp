// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "support/ProgramRun.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace tivane::cli {
namespace {

using namespace std::chrono_literals;
using testing::RunProgram;
using testing::SimProcess;

// Runs the upgrade command as a separate process against a simulated receiver, or against a port
// that cannot be opened, and checks its messages, exit status and what arrives at the other end.
// WriteSoftware puts a patterned file into the simulator's folder, and the tests compare it with
// what the simulator saved or use it to get the tool as far as waiting. The cancel test forks the
// tool itself, because it needs the pid to signal it halfway.
std::string WriteSoftware(const SimProcess& sim, size_t size) {
  std::string bytes(size, '\0');
  // 31 is odd, so the pattern repeats only after 256 bytes (i = 0 gives 7, i = 9 gives 286, kept
  // as 30); a lost or doubled byte shows up in the comparison.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
  const std::string path = sim.PathInFolder("software.bin");
  EXPECT_TRUE(WriteFileAtomically(path, bytes));
  return path;
}

TEST(UpgradeCommand, SendsTheFileAndPrintsEachStatusAndTheMessage) {
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upgrade", "--boot-delay", "20", "--once"});
  ASSERT_TRUE(sim.Ready());
  const std::string software = WriteSoftware(sim, 700);
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upgrade", software, "--port", sim.Device()});
  EXPECT_EQ(run.status, 0) << run.err << sim.Log();
  // Transfer messages go to stderr with the status texts; stdout stays for results.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "connecting...\ntransfering......\ntransfer finished\n"
            "Don't turn off the DVB until it has started up successfully!\n");
  // The saved file is read only after the simulator has ended, which --once makes it do after one
  // session; read earlier, it could be incomplete.
  ASSERT_EQ(sim.WaitForExit(10s), 0);
  std::string sent, received;
  ASSERT_TRUE(ReadWholeFile(software, sent));
  ASSERT_TRUE(ReadWholeFile(sim.SavePath(), received));
  EXPECT_EQ(received, sent);
}

TEST(UpgradeCommand, UsageErrors) {
  // In order: no port, no file, both ways of naming a port, a COM number below 1, one that is no
  // number, and two files.
  const std::vector<std::vector<std::string>> cases = {
      {"upgrade", "sw.bin"},
      {"upgrade", "--port", "/dev/null"},
      {"upgrade", "sw.bin", "--port", "/dev/null", "--com", "1"},
      {"upgrade", "sw.bin", "--com", "0"},
      {"upgrade", "sw.bin", "--com", "x"},
      {"upgrade", "a.bin", "b.bin", "--com", "1"},
  };
  for (const auto& args : cases) {
    const auto run = RunProgram(TIVANE_CLI_PATH, args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_FALSE(run.err.empty());
  }
}

TEST(UpgradeCommand, APortThatCannotBeOpenedFails) {
  testing::TempFolder folder;
  const std::string software = folder.Write("sw.bin", "software");
  // The arguments are well formed, so the failure is status 1 and not the usage status 2.
  const auto run = RunProgram(TIVANE_CLI_PATH, {"upgrade", software, "--port", "/nonexistent"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Open /nonexistent faild. Make sure the COM can work well and is not be using.\n"
            "There is no such device.\n");
}

TEST(UpgradeCommand, ChecksTheSoftwareFileBeforeThePort) {
  testing::TempFolder folder;
  const std::string empty = folder.Write("empty.bin", "");
  // An endless device is read no further than the largest software file.
  const std::string zero = folder.File("zero");
  // Creating a device node needs privileges; for an ordinary user mknod fails and the case that
  // uses it is skipped below.
  const bool withDevice = mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
  struct Case {
    std::string file;
    std::string saying;
  };
  const Case cases[] = {
      {folder.File("missing.bin"), "tivane-cli upgrade: cannot open " + folder.File("missing.bin")},
      {empty, "tivane-cli upgrade: " + empty + " is empty; there is no software to send\n"},
      {zero, "tivane-cli upgrade: " + zero + " is larger than 67108864 bytes\n"},
  };
  for (const Case& c : cases) {
    if (c.file == zero && !withDevice) continue;
    // A port that cannot be opened: had it been tried first, its message would show.
    const auto run = RunProgram(TIVANE_CLI_PATH, {"upgrade", c.file, "--port", "/nonexistent"});
    EXPECT_EQ(run.status, 1);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind(c.saying, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("faild"), std::string::npos) << run.err;
  }
}

TEST(UpgradeCommand, CtrlCOrSigtermCancelsAndExits130AfterClosingThePort) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // A receiver that is never restarted: the tool waits for the loader's greeting.
    SimProcess sim(TIVANE_SIM_PATH, {"--role", "upgrade", "--boot-delay", "600000"});
    ASSERT_TRUE(sim.Ready());
    const std::string software = WriteSoftware(sim, 100);
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string device = sim.Device();
      ::execl(TIVANE_CLI_PATH, TIVANE_CLI_PATH, "upgrade", software.c_str(), "--port",
              device.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The signal must not arrive before the tool has the port open, so the simulator's log is
    // polled for that, for 5 s at most.
    const auto opened = std::chrono::steady_clock::now() + 5s;
    while (sim.Log().find("tool opened the port") == std::string::npos &&
           std::chrono::steady_clock::now() < opened) {
      std::this_thread::sleep_for(10ms);
    }
    // Gives the tool time to get from opening the port to waiting for the greeting.
    std::this_thread::sleep_for(100ms);
    const auto start = std::chrono::steady_clock::now();
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms) << strsignal(signal);
    // The tool must catch the signal and exit by itself; dying from it would fail here. 130 is 128
    // + 2, SIGINT's number, and is expected for SIGTERM as well.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    // The simulator is a process of its own and needs a moment to notice and log the closing.
    std::this_thread::sleep_for(100ms);
    EXPECT_NE(sim.Log().find("tool closed the port"), std::string::npos) << sim.Log();
  }
}

}  // namespace
}  // namespace tivane::cli
