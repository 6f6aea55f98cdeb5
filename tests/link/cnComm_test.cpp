#include "link/cnComm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "support/PtyPeer.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using testing::PtyPeer;

std::unique_ptr<cnComm> OpenConfigured(const std::string& device, LinkTiming timing = {}) {
  auto port = std::make_unique<cnComm>(timing);
  if (!port->Open(device) || !port->Setup() || !port->SetState(115200, 8, 0, 0) ||
      !port->ApplyLineSettings()) {
    return nullptr;
  }
  return port;
}

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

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
  EXPECT_EQ(OpenFailedMessage(PortFromDevice("/dev/ttyUSB0")),
            "Open /dev/ttyUSB0 faild. Make sure the COM can work well and is not be using.");
}

TEST(cnComm, RefusesMissingDevicesAndFilesThatAreNoTerminal) {
  cnComm port;
  EXPECT_FALSE(port.Open("/nonexistent/tty"));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.Open("/dev/null"));
  EXPECT_FALSE(port.IsOpen());
  uint8_t byte = 0;
  EXPECT_EQ(port.Read(&byte, 1), 0u);
  EXPECT_FALSE(port.Setup());
}

TEST(cnComm, AppliesRaw115200EightNOneWithoutFlowControl) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  port->Close();  // the settings stay with the terminal; the exclusive lock goes
  const std::string settings = RunCommand("stty -a -F " + peer.SlavePath() + " 2>&1");
  for (const char* expected :
       {"speed 115200 baud", " cs8", "-parenb", "-cstopb", "-crtscts", "-ixon", "-ixoff", "-icanon",
        "-echo", "-opost", "clocal", "cread"}) {
    EXPECT_NE(settings.find(expected), std::string::npos) << expected << " in\n" << settings;
  }
}

TEST(cnComm, IsExclusive) {
  PtyPeer peer;
  auto first = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(first);
  if (::geteuid() == 0) GTEST_SKIP() << "root may open an exclusive terminal";
  cnComm second;
  EXPECT_FALSE(second.Open(peer.SlavePath()));
}

TEST(cnComm, ReadReturnsOnceAllBytesCameAndTimesOutAfterConstantPlusPerByte) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath(), LinkTiming{0.05});  // 1000 + n ms becomes 1/20
  ASSERT_TRUE(port);
  peer.Write({1, 2, 3});
  uint8_t buffer[200];
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port->Read(buffer, 3), 3u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 40ms);
  EXPECT_EQ(buffer[2], 3);

  start = std::chrono::steady_clock::now();
  EXPECT_EQ(port->Read(buffer, 200), 0u);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 59ms);  // (1000 + 200) ms × 0.05
  EXPECT_LT(took, 200ms);
}

TEST(cnComm, NotifiesOnlyOnceThresholdBytesWait) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  std::atomic<size_t> lastNotified{0};
  std::atomic<int> notifications{0};
  port->SetReceiveHandler([&](size_t waiting) {
    lastNotified = waiting;
    ++notifications;
  });

  peer.Write({1, 2, 3, 4, 5});  // threshold 0: never
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(notifications, 0);
  uint8_t buffer[8];
  ASSERT_EQ(port->Read(buffer, 5), 5u);

  port->SetReceiveThreshold(4);
  peer.Write({1, 2, 3});
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(notifications, 0);
  peer.Write({4});
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(lastNotified, 4u);
  peer.Write({5});  // a further arrival while at least 4 wait
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(lastNotified, 5u);
}

TEST(cnComm, WritesReachThePeerAndPurgeDropsWhatWaits) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  const uint8_t bytes[] = {0xA5, 0x5A, 0x00, 0xFF};
  port->Write(bytes, sizeof bytes);
  EXPECT_EQ(peer.Read(4, 500ms), std::vector<uint8_t>(bytes, bytes + 4));

  peer.Write({9, 9, 9});
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(port->BytesWaiting(), 3u);
  EXPECT_TRUE(port->Purge(PurgeMode::All));
  EXPECT_EQ(port->BytesWaiting(), 0u);
}

TEST(cnComm, CloseEndsABlockedMonitorQuickly) {
  PtyPeer peer;
  auto port = OpenConfigured(peer.SlavePath());
  ASSERT_TRUE(port);
  std::this_thread::sleep_for(20ms);  // the monitor is now blocked waiting for bytes
  const auto start = std::chrono::steady_clock::now();
  port->Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_FALSE(port->IsOpen());
  port->Close();  // safe twice
}

}  // namespace
}  // namespace tivane::link
