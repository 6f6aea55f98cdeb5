// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferSession.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <thread>
#include <tuple>

#include "TransferFixture.h"
#include "support/DatabaseBuilder.h"
#include "link/LinkTexts.h"
#include "link/TransferImage.h"
#include "support/PtyPeer.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using testing::BuildDatabase;
using testing::ScriptedReporter;
using testing::SimProcess;

// Records the calls the worker makes besides the Reporter's, in order.
struct SessionEvents {
  std::mutex mutex;
  std::vector<std::string> calls;
  void Add(std::string call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::move(call));
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
  void Attach(TransferSession& session) {
    session.SetButtonStateHandler(
        [this](bool transferring) { Add(transferring ? "busy buttons" : "idle buttons"); });
    session.SetRebuildTreeHandler([this] { Add("rebuild tree"); });
  }
};

TEST(TransferSession, APortThatCannotBeOpenedEndsTheSessionWithItsMessage) {
  struct Case {
    PortName port;
    const char* message;
  };
  const Case cases[] = {
      {PortFromDevice("/nonexistent/tty"),
       "Open /nonexistent/tty faild. Make sure the COM can work well and is not be using.\n"
       "There is no such device."},
      {PortFromComIndex(1023),
       "Open COM1024 faild. Make sure the COM can work well and is not be using.\n"
       "There is no such device."},
      {PortFromComIndex(1024),
       "Open COM1025 faild. Make sure the COM can work well and is not be using.\n"
       "There is no such device."},
  };
  for (const Case& c : cases) {
    ScriptedReporter reporter;
    SessionEvents events;
    TransferSession session(reporter);
    events.Attach(session);
    ChannelDatabase db = BuildDatabase(1, 1, 1);
    ASSERT_TRUE(session.Start(TransferKind::Upload, c.port, &db));
    session.WaitUntilIdle();
    ASSERT_EQ(reporter.Messages().size(), 1u);
    EXPECT_EQ(reporter.Messages()[0].text, c.message);
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Error);
    EXPECT_TRUE(events.Calls().empty());  // the buttons are not touched
    EXPECT_FALSE(session.LastOutcome().portOpened);
    EXPECT_FALSE(session.IsTransferring());
  }
}

TEST(TransferSession, IsBusyFromStartAndRefusesASecondTransfer) {
  testing::PtyPeer peer;  // never greets
  ScriptedReporter reporter;
  TransferSession session(reporter, LinkTiming{kFastScale});
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(peer.SlavePath()), &db));
  EXPECT_TRUE(session.IsTransferring());
  EXPECT_FALSE(session.Start(TransferKind::Download, PortFromDevice(peer.SlavePath()), &db));
  session.CancelTransfer();
  session.WaitUntilIdle();
  EXPECT_FALSE(session.IsTransferring());
}

TEST(TransferSession, CancelWhileWaitingForTheGreetingEndsWithinAboutFiftyMilliseconds) {
  testing::PtyPeer peer;  // a receiver that is never restarted
  ScriptedReporter reporter;
  SessionEvents events;
  TransferSession session(reporter);  // real timings
  events.Attach(session);
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(peer.SlavePath()), &db));
  std::this_thread::sleep_for(200ms);
  const auto start = std::chrono::steady_clock::now();
  session.CancelTransfer();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20ms);  // the caller is not held up
  session.WaitUntilIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 150ms);
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"Handshake failed2!"});
  EXPECT_EQ(events.Calls(),
            (std::vector<std::string>{"busy buttons", "rebuild tree", "idle buttons"}));

  // The port was closed and the cancel cleared: a new session works at once.
  SimProcess sim(TIVANE_SIM_PATH, FastSim("upload"));
  ChannelDatabase again = BuildDatabase(1, 1, 1);
  ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(sim.Device()), &again));
  session.WaitUntilIdle();
  EXPECT_TRUE(session.LastOutcome().result.completed) << sim.Log();
}

TEST(TransferSession, CancelKeepsFailingEveryLaterWaitOfTheSession) {
  // A receiver that never acknowledges anything: cancel makes every frame attempt fail at once
  // instead of waiting 3 × 3000 ms for each.
  testing::PtyPeer peer;
  std::thread receiver([&] {
    std::this_thread::sleep_for(100ms);
    peer.Write({0x00, 0x00, 0xA5, 0x5A});
    peer.Read(1, 2s);  // handshake
    peer.Write({0xC3});
    peer.Read(4, 2s);  // software type
    peer.Write({0xAA});
  });
  ScriptedReporter reporter;
  TransferSession session(reporter);
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(peer.SlavePath()), &db));
  receiver.join();
  std::this_thread::sleep_for(50ms);  // now waiting for the header's acknowledgement
  const auto start = std::chrono::steady_clock::now();
  session.CancelTransfer();
  session.WaitUntilIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"send header failed"});
}

TEST(TransferSession, CancelStopsAnUploadWhoseBlocksAreAnsweredQuickly) {
  // At the line rate every block is acknowledged within 25 ms, sooner than the canceller's
  // 50 ms: the cancel must still end the transfer, not merely slow it down.
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--boot-delay", "20"});
  ScriptedReporter reporter;
  TransferSession session(reporter);
  ChannelDatabase db = BuildDatabase(5, 100, 300);  // 130 blocks, about 3 s
  ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(sim.Device()), &db));
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (reporter.LastProgressPos() < 10 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_GE(reporter.LastProgressPos(), 10) << sim.Log();
  const auto start = std::chrono::steady_clock::now();
  session.CancelTransfer();
  session.WaitUntilIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_FALSE(session.LastOutcome().result.completed);
  EXPECT_LT(reporter.LastProgressPos(), 30);
  EXPECT_TRUE(reporter.MessageTexts().empty());  // no "DO NOT turn off ..."
}

TEST(TransferSession, DownloadRebuildsTheTreeAfterClosingAndBeforeTheButtons) {
  const ChannelDatabase original = BuildDatabase(1, 2, 3);
  SimProcess sim(TIVANE_SIM_PATH, FastSim("download"));
  ScriptedReporter reporter;
  SessionEvents events;
  TransferSession session(reporter, LinkTiming{kFastScale});
  events.Attach(session);
  ChannelDatabase db;
  ASSERT_TRUE(session.Start(TransferKind::Download, PortFromDevice(sim.Device()), &db));
  session.WaitUntilIdle();
  EXPECT_TRUE(session.LastOutcome().result.completed) << sim.Log();
  EXPECT_EQ(events.Calls(),
            (std::vector<std::string>{"busy buttons", "rebuild tree", "idle buttons"}));
  EXPECT_EQ(db.SatelliteCount(), 2);  // the simulator's demo database
}

TEST(TransferSession, DestroyingARunningSessionCancelsIt) {
  testing::PtyPeer peer;
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  const auto start = std::chrono::steady_clock::now();
  {
    TransferSession session(reporter);
    ASSERT_TRUE(session.Start(TransferKind::Upload, PortFromDevice(peer.SlavePath()), &db));
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{"Handshake failed2!"});
}

// Every wait of the three transfers, ended by the other end hanging up or by a cancel: the
// session ends within 200 ms with its failure result, names the lost line or the cancel as the
// cause, has closed its port, and has not spun meanwhile.
enum class Phase {
  UploadGreeting,
  UploadGreetingSearch,
  HandshakeAnswer,
  UploadBlocks,
  DownloadRequest,
  DownloadVersion,
  DownloadHeader,
  DownloadBlocks,
  LoaderGreeting,
  HeaderAck,
  UpgradeData,
};
enum class End { MasterCloses, Cancel };

struct PhaseCase {
  const char* name;
  Phase phase;
  TransferKind kind;
  int code;  // the procedure's result when it fails in this phase
};

const PhaseCase kPhases[] = {
    {"UploadGreeting", Phase::UploadGreeting, TransferKind::Upload, 1},
    {"UploadGreetingSearch", Phase::UploadGreetingSearch, TransferKind::Upload, 1},
    {"HandshakeAnswer", Phase::HandshakeAnswer, TransferKind::Upload, 1},
    {"UploadBlocks", Phase::UploadBlocks, TransferKind::Upload, 0},
    {"DownloadRequest", Phase::DownloadRequest, TransferKind::Download, 1},
    {"DownloadVersion", Phase::DownloadVersion, TransferKind::Download, 1},
    {"DownloadHeader", Phase::DownloadHeader, TransferKind::Download, 1},
    {"DownloadBlocks", Phase::DownloadBlocks, TransferKind::Download, 1},
    {"LoaderGreeting", Phase::LoaderGreeting, TransferKind::Upgrade, 0},
    {"HeaderAck", Phase::HeaderAck, TransferKind::Upgrade, 1},
    {"UpgradeData", Phase::UpgradeData, TransferKind::Upgrade, 1},
};

// Names the rows in the test's output.
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(End end, std::ostream* out) {
  *out << (end == End::MasterCloses ? "the other end closes" : "cancel");
}

// A quarter of the real timings: every time-out of these phases still lasts far longer than
// the hold and the bound below.
constexpr double kPhaseScale = 0.25;
constexpr auto kHold = 150ms;  // the tool waits this long in the phase first
constexpr auto kBound = 200ms;

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Plays the receiver up to the phase and returns with the tool waiting there.
void PlayUpTo(Phase phase, testing::PtyPeer& peer) {
  const auto upTo = [phase](Phase last) { return phase >= last; };
  switch (phase) {
    case Phase::UploadGreeting:
    case Phase::DownloadRequest:
    case Phase::LoaderGreeting:
      return;
    case Phase::UploadGreetingSearch:
      peer.Write({0x00, 0x00, 0x00, 0x00});
      return;
    case Phase::HandshakeAnswer:
    case Phase::UploadBlocks:
      peer.Write({0x00, 0x00, kUploadGreeting[0], kUploadGreeting[1]});
      EXPECT_EQ(peer.Read(1, 2s), std::vector<uint8_t>{kHandshakeByte});
      if (!upTo(Phase::UploadBlocks)) return;
      peer.Write({kHandshakeAnswer});
      EXPECT_EQ(peer.Read(4, 2s).size(), 4u);
      peer.Write({kAck});
      EXPECT_EQ(peer.Read(kHeaderFrameSize + 1, 2s).size(), kHeaderFrameSize + 1);
      peer.Write({kAck});
      EXPECT_EQ(peer.Read(1, 2s).size(), 1u);  // the first block is on its way
      return;
    case Phase::DownloadVersion:
    case Phase::DownloadHeader:
    case Phase::DownloadBlocks: {
      EXPECT_EQ(peer.Read(2, 2s).size(), 2u);
      peer.Write({kConnectionAnswer});
      EXPECT_EQ(peer.Read(1, 5s), std::vector<uint8_t>{kConnectionConfirmation});
      if (!upTo(Phase::DownloadHeader)) return;
      peer.Write({1, 8, 0, 0});
      EXPECT_EQ(peer.Read(1, 2s), std::vector<uint8_t>{kAck});
      if (!upTo(Phase::DownloadBlocks)) return;
      const std::vector<uint8_t> image = BuildTransferImage(BuildDatabase(1, 1, 1));
      std::vector<uint8_t> header(image.begin(), image.begin() + kHeaderFrameSize);
      header.push_back(FrameChecksum(header.data(), header.size()));
      peer.Write(header);
      EXPECT_EQ(peer.Read(1, 2s), std::vector<uint8_t>{kAck});
      return;
    }
    case Phase::HeaderAck:
    case Phase::UpgradeData:
      std::this_thread::sleep_for(30ms);  // the tool has purged the port again
      peer.Write({kLoaderGreeting[0], kLoaderGreeting[1]});
      EXPECT_EQ(peer.Read(1, 2s), std::vector<uint8_t>{kLoaderAnswer});
      EXPECT_EQ(peer.Read(kHeaderFrameSize + 1, 2s).size(), kHeaderFrameSize + 1);
      if (!upTo(Phase::UpgradeData)) return;
      peer.Write({kAck});
      EXPECT_EQ(peer.Read(1, 2s).size(), 1u);
      return;
  }
}

class TransferPhaseTest : public ::testing::TestWithParam<std::tuple<PhaseCase, End>> {};

TEST_P(TransferPhaseTest, EndsAtOnceWithItsFailureAndThePortClosed) {
  const auto [c, end] = GetParam();
  testing::PtyPeer peer;
  const std::string device = peer.SlavePath();
  testing::TempFolder folder;
  ScriptedReporter reporter;
  reporter.QueueFiles({folder.Write("software.bin", std::string(600, '\x5A'))});
  ChannelDatabase db = BuildDatabase(1, 1, 1);
  TransferSession session(reporter, LinkTiming{kPhaseScale});
  ASSERT_TRUE(session.Start(c.kind, PortFromDevice(device),
                            c.kind == TransferKind::Upgrade ? nullptr : &db));
  const auto opening = std::chrono::steady_clock::now() + 2s;
  while (testing::OpenDescriptorsOn(device) == 0 && std::chrono::steady_clock::now() < opening) {
    std::this_thread::sleep_for(1ms);
  }
  std::this_thread::sleep_for(20ms);  // the tool has purged the port it opened
  PlayUpTo(c.phase, peer);

  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  std::this_thread::sleep_for(kHold);
  ASSERT_TRUE(session.IsTransferring()) << "the tool left the phase by itself";
  const auto ended = std::chrono::steady_clock::now();
  if (end == End::MasterCloses) {
    peer.Close();
  } else {
    session.CancelTransfer();
  }
  session.WaitUntilIdle();
  const auto now = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds() - cpuStart;
  const double wall = std::chrono::duration<double>(now - start).count();

  EXPECT_LT(now - ended, kBound);
  EXPECT_LT(cpu, wall / 4) << "the wait spun: " << cpu << " s of CPU in " << wall << " s";
  const TransferOutcome outcome = session.LastOutcome();
  EXPECT_FALSE(outcome.result.completed);
  EXPECT_EQ(outcome.result.code, c.code);
  // The true cause replaces the step's own failure ("...a wrong byte", "...after 3 attempts");
  // the front end says it once, as its last word, so the session itself shows nothing of it.
  EXPECT_EQ(outcome.result.failure, end == End::MasterCloses ? text::kLineLost : text::kCancelled);
  EXPECT_EQ(outcome.result.lineLost, end == End::MasterCloses);
  EXPECT_EQ(outcome.result.cancelled, end == End::Cancel);
  for (const std::string& status : reporter.StatusTexts()) EXPECT_NE(status, text::kLineLost);
  for (const std::string& message : reporter.MessageTexts()) EXPECT_NE(message, text::kLineLost);
  EXPECT_EQ(testing::OpenDescriptorsOn(device), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait, TransferPhaseTest,
    ::testing::Combine(::testing::ValuesIn(kPhases),
                       ::testing::Values(End::MasterCloses, End::Cancel)),
    [](const ::testing::TestParamInfo<TransferPhaseTest::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == End::MasterCloses ? "_MasterCloses" : "_Cancel");
    });

TEST(TransferSession, AnOrdinaryUserRunsTwoTransfersInARow) {
  SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", "0", "--boot-delay", "20"});
  ASSERT_TRUE(sim.Ready()) << sim.Log();
  // The terminal itself: the simulator's link to it lies in a folder only root may enter.
  const std::string device = std::filesystem::canonical(sim.Device());
  ASSERT_EQ(::chown(device.c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId), 0);
  const int status = testing::RunUnprivileged([&] {
    for (int i = 0; i < 2; ++i) {
      // The simulator learns that the port was closed from the terminal's hang-up; give it the
      // moment a person would before opening the port again.
      if (i > 0) std::this_thread::sleep_for(100ms);
      ScriptedReporter reporter;
      TransferSession session(reporter, LinkTiming{kFastScale});
      ChannelDatabase db = BuildDatabase(1, 1, 1);
      session.Start(TransferKind::Upload, PortFromDevice(device), &db);
      session.WaitUntilIdle();
      if (!session.LastOutcome().result.completed) return 10 + i;
    }
    return 0;
  });
  EXPECT_EQ(status, 0) << sim.Log();
}

}  // namespace
}  // namespace tivane::link
