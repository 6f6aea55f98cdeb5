// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/UpgradeSoftware.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "TransferFixture.h"
#include "link/LinkConstants.h"
#include "support/PtyPeer.h"
#include "support/TempFolder.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using testing::ScriptedReporter;
using testing::SimProcess;
using Bytes = std::vector<uint8_t>;

// Drives software upgrades end to end, against a simulator process or a hand-played terminal peer,
// and checks exit codes, status texts, progress and the bytes the receiver ends up with. A test
// writes a patterned file, queues its path as the answer to the file dialog, runs a session and
// then compares what was saved with what was sent. The wire format it pins down is a 32-byte
// header frame followed by blocks of up to 256 bytes. The file must be queued before the session
// starts, and the outcome is read only after the session has gone idle.
Bytes SoftwareOf(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
  return bytes;
}

// A software file in the simulator's folder.
std::string WriteSoftware(const SimProcess& sim, const Bytes& bytes) {
  const std::string path = sim.PathInFolder("software.bin");
  EXPECT_TRUE(WriteFileAtomically(path, bytes.data(), bytes.size()));
  return path;
}

// The caller's faults come first and the shared timing options are appended to a by-value copy, so
// a table row passed in here is left unchanged.
std::vector<std::string> UpgradeSim(std::vector<std::string> faults = {}) {
  faults.insert(faults.end(), {"--idle-ms", "200", "--gap-ms", "10"});
  return FastSim("upgrade", faults);
}

// The sizes sit on the edges of the split: header only, a one-byte block, a short last block, and
// an exact multiple that must not be followed by an empty block. For 632 bytes the positions run
// 32, 288, 544 and 632, the last step being the remaining 88 bytes.
TEST(UpgradeSoftware, SendsTheFileInAHeaderFrameAndBlocks) {
  struct Case {
    size_t size;
    std::vector<int> positions;
  };
  const Case cases[] = {
      {32, {32}},
      {33, {32, 33}},
      {32 + 600, {32, 288, 544, 632}},
      {32 + 512, {32, 288, 544}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    SimProcess sim(TIVANE_SIM_PATH, UpgradeSim());
    ScriptedReporter reporter;
    const Bytes software = SoftwareOf(c.size);
    reporter.QueueFiles({WriteSoftware(sim, software)});
    const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upgrade, nullptr);
    EXPECT_EQ(outcome.result.code, 0);
    EXPECT_TRUE(outcome.result.completed) << sim.Log();
    EXPECT_EQ(SavedBySim(sim), software);
    EXPECT_EQ(reporter.ProgressPositions(), c.positions);
    // The range is counted in bytes of the file here, unlike the database upload, where it counts
    // blocks.
    EXPECT_EQ(reporter.ProgressUpper(), static_cast<int>(c.size));
    EXPECT_EQ(
        reporter.StatusTexts(),
        (std::vector<std::string>{"connecting...", "transfering......", "transfer finished"}));
    // This has to be an ASSERT, because the next lines index the first message and would read past
    // an empty list.
    ASSERT_EQ(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text,
              "Don't turn off the DVB until it has started up successfully!");
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
    ASSERT_EQ(reporter.FileDialogs().size(), 1u);
    EXPECT_EQ(reporter.FileDialogs()[0].caption, "Select a bin file");
  }
}

// Ten bytes still go out as a full 32-byte header frame, so the receiver saves 22 extra zeros.
// Progress counts the file's own bytes and stops at 10, not at 32.
TEST(UpgradeSoftware, PadsAFileShorterThanItsHeaderFrameWithZeros) {
  SimProcess sim(TIVANE_SIM_PATH, UpgradeSim());
  ScriptedReporter reporter;
  const Bytes software = SoftwareOf(10);
  reporter.QueueFiles({WriteSoftware(sim, software)});
  EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Upgrade, nullptr).result.completed);
  Bytes expected = software;
  expected.resize(32, 0x00);
  EXPECT_EQ(SavedBySim(sim), expected);
  EXPECT_EQ(reporter.ProgressPositions(), std::vector<int>{10});
}

// The code alone does not tell success from failure: a greeting that comes too late ends with 0,
// just as a finished upgrade does. That is why each row also requires the completed flag to be
// false.
TEST(UpgradeSoftware, FailureTable) {
  struct Case {
    const char* name;
    std::vector<std::string> faults;
    bool chooseFile;
    bool fileExists;
    int code;
    std::vector<std::string> messages;
    std::vector<std::string> statuses;
  };
  const Case cases[] = {
      {"dialog cancelled", {}, false, true, -1, {}, {}},
      {"file missing", {}, true, false, 1, {"Error: open file."}, {}},
      {"greeting too late", {"--noise", "5"}, true, true, 0, {}, {"connecting..."}},
      {"header refused",
       {"--nak-frame", "1"},
       true,
       true,
       1,
       {},
       {"connecting...", "transfering......"}},
      {"block refused three times",
       {"--nak-frame", "2", "--nak-times", "3"},
       true,
       true,
       1,
       {},
       {"connecting...", "transfering......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimProcess sim(TIVANE_SIM_PATH, UpgradeSim(c.faults));
    ScriptedReporter reporter;
    // With 400 bytes, frame 1 is the header, frame 2 a full block and frame 3 the last 112 bytes,
    // so refusing frame 2 hits the first data block. The file is written for every row; the "file
    // missing" row just queues another path.
    const std::string file = WriteSoftware(sim, SoftwareOf(400));
    if (c.chooseFile) {
      reporter.QueueFiles({c.fileExists ? file : sim.PathInFolder("missing.bin")});
    } else {
      reporter.QueueFiles({});
    }
    const TransferOutcome outcome = RunSession(sim, reporter, TransferKind::Upgrade, nullptr);
    EXPECT_EQ(outcome.result.code, c.code) << sim.Log();
    EXPECT_FALSE(outcome.result.completed);
    EXPECT_EQ(reporter.MessageTexts(), c.messages);
    EXPECT_EQ(reporter.StatusTexts(), c.statuses);
    // Rows without a message must skip this check, since there is no first element to look at.
    if (!c.messages.empty()) {
      EXPECT_EQ(reporter.Messages()[0].icon, Icon::Error);
    }
  }
}

// Four wrong bytes plus the two greeting bytes make six, the most that is accepted. The failure
// table covers the other side of the limit with five wrong bytes.
TEST(UpgradeSoftware, AcceptsTheGreetingAfterWrongBytesWithinSix) {
  SimProcess sim(TIVANE_SIM_PATH, UpgradeSim({"--noise", "4"}));
  ScriptedReporter reporter;
  reporter.QueueFiles({WriteSoftware(sim, SoftwareOf(100))});
  EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Upgrade, nullptr).result.completed)
      << sim.Log();
}

TEST(UpgradeSoftware, WaitsForTheReceiverToBeRestarted) {
  // A receiver that does not boot by itself: the person restarts it while the tool waits.
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upgrade", "--boot-delay", "600000", "--once"});
  ScriptedReporter reporter;
  const Bytes software = SoftwareOf(300);
  reporter.QueueFiles({WriteSoftware(sim, software)});
  // The session runs with its default timing here, and it is declared after the reporter so that
  // it is destroyed first.
  TransferSession session(reporter);
  ASSERT_TRUE(session.Start(TransferKind::Upgrade, PortFromDevice(sim.Device()), nullptr));
  // Gives the session time to reach its wait, so that the status below shows it waiting and the
  // restart arrives during that wait.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(LastStatus(reporter), "connecting...");
  sim.Restart();
  session.WaitUntilIdle();
  EXPECT_TRUE(session.LastOutcome().result.completed) << sim.Log();
  EXPECT_EQ(SavedBySim(sim), software);
  EXPECT_NE(sim.Log().find("restart requested"), std::string::npos);
}

// The test plays the receiver itself, so it can stop at an exact point: it greets, takes the
// answer and the header frame, then stays silent. The frame is 33 bytes on the wire, one more than
// the 32 bytes of file it carries.
TEST(UpgradeSoftware, CancelWhileWaitingForTheHeaderAcknowledgementEndsWithOne) {
  testing::PtyPeer peer;
  ScriptedReporter reporter;
  testing::TempFolder folder;
  const Bytes software = SoftwareOf(100);
  reporter.QueueFiles(
      {folder.Write("software.bin", std::string(software.begin(), software.end()))});
  TransferSession session(reporter, LinkTiming{kFastScale});
  ASSERT_TRUE(session.Start(TransferKind::Upgrade, PortFromDevice(peer.SlavePath()), nullptr));
  std::this_thread::sleep_for(50ms);  // the tool has purged the port
  peer.Write({kLoaderGreeting[0], kLoaderGreeting[1]});
  EXPECT_EQ(peer.Read(1, 2s), Bytes{kLoaderAnswer});
  EXPECT_EQ(peer.Read(33, 2s).size(), 33u);  // the header frame, never answered
  session.CancelTransfer();
  session.WaitUntilIdle();
  EXPECT_EQ(session.LastOutcome().result.code, 1);
  // The status stays at the transfer text, so a cancelled upgrade does not announce that it
  // finished.
  EXPECT_EQ(LastStatus(reporter), "transfering......");
}

// Runs at scale 1.0 and without the shortened simulator options used elsewhere. The 2000 bytes
// split into the header, seven full blocks and a last one of 176 bytes.
TEST(UpgradeSoftware, AtRealTimingsAndLineRate) {
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upgrade", "--once"});
  ScriptedReporter reporter;
  const Bytes software = SoftwareOf(2000);
  reporter.QueueFiles({WriteSoftware(sim, software)});
  EXPECT_TRUE(RunSession(sim, reporter, TransferKind::Upgrade, nullptr, 1.0).result.completed)
      << sim.Log();
  EXPECT_EQ(SavedBySim(sim), software);
}

}  // namespace
}  // namespace tivane::link
