#include "link/TransferSession.h"

#include <gtest/gtest.h>

#include <thread>

#include "TransferFixture.h"
#include "support/DatabaseBuilder.h"
#include "support/PtyPeer.h"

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

}  // namespace
}  // namespace tivane::link
