// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkPrimitives.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "LinkFixture.h"

namespace tivane::link {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// The start value is a byte, so std::iota wraps past 0xFF: Counting(256, 7) runs 7..255 and then
// 0..6, holding each byte value once.
Bytes Counting(size_t n, uint8_t start = 0) {
  Bytes bytes(n);
  std::iota(bytes.begin(), bytes.end(), start);
  return bytes;
}

TEST(FrameChecksum, IsTheByteSumModulo256) {
  struct Case {
    Bytes payload;
    uint8_t sum;
  };
  // Worked sums: 256 × 0xFF is 65280 = 255 × 256, which leaves 0x00; 3 × 0xFF is 765 = 2 × 256 +
  // 253, which leaves 0xFD. An empty payload sums to zero.
  const Case cases[] = {
      {{}, 0x00},
      {{1, 2, 3}, 0x06},
      {{0x80, 0x80}, 0x00},
      {Bytes(256, 0xFF), 0x00},
      {Bytes(3, 0xFF), 0xFD},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameChecksum(c.payload.data(), c.payload.size()), c.sum);
}

TEST(ContainsPattern, FindsThePatternAnywhere) {
  const uint8_t greeting[] = {0xA5, 0x5A};
  struct Case {
    Bytes buffer;
    bool found;
  };
  // The pattern must appear contiguous and in order. The last row holds both greeting bytes, but
  // 0xA5 is followed by 0 and 0x5A comes before the second 0xA5, so there is no match; a buffer
  // shorter than the pattern cannot match either.
  const Case cases[] = {
      {{0xA5, 0x5A}, true},
      {{0, 0, 0xA5, 0x5A}, true},
      {{0, 0xA5, 0x5A, 0}, true},
      {{0x5A, 0xA5}, false},
      {{0xA5}, false},
      {{}, false},
      {{0xA5, 0, 0x5A, 0xA5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsPattern(c.buffer.data(), c.buffer.size(), greeting, 2), c.found);
  }
}

using LinkPrimitivesTest = LinkFixture;

// SendFrame blocks until it is answered, so the receiver needs its own thread. Each copy is 257
// bytes, 256 of payload and one of checksum. The received copies are looked at only after the
// join, so they need no lock.
TEST_F(LinkPrimitivesTest, SendFrameResendsAfterTwoNaksAndSucceedsOnTheAck) {
  const Bytes payload = Counting(256);
  std::vector<Bytes> received;
  std::thread receiver([&] {
    for (uint8_t reply : {kNak, kNak, kAck}) {
      received.push_back(peer.Read(257, 2s));
      peer.Write({reply});
    }
  });
  EXPECT_TRUE(link.SendFrame(payload.data(), payload.size(), kAck, kNak, 3, 3000));
  receiver.join();
  ASSERT_EQ(received.size(), 3u);
  for (const Bytes& copy : received) EXPECT_EQ(copy, Frame(payload));
}

TEST_F(LinkPrimitivesTest, SendFrameGivesUpAfterItsAttempts) {
  const Bytes payload = Counting(32);
  int copies = 0;
  std::thread receiver([&] {
    // Listens once more than the three attempts allowed, so a surplus fourth copy would be
    // counted; normally the last read runs out after 300 ms with fewer than 33 bytes.
    for (int i = 0; i < 4; ++i) {
      if (peer.Read(33, 300ms).size() == 33) ++copies;
      peer.Write({kNak});
    }
  });
  EXPECT_FALSE(link.SendFrame(payload.data(), payload.size(), kAck, kNak, 3, 3000));
  receiver.join();
  EXPECT_EQ(copies, 3);
}

TEST_F(LinkPrimitivesTest, SendFrameCountsAnUnansweredAttemptAsFailed) {
  const Bytes payload = Counting(10);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.SendFrame(payload.data(), payload.size(), kAck, kNak, 3, 3000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * 150ms);  // 3 × 3000 ms scaled
  // Each attempt sends the whole frame again, 10 payload bytes and the checksum, so three attempts
  // leave 33 bytes at the peer.
  EXPECT_EQ(peer.ReadAll(20ms).size(), 3 * 11u);
}

TEST_F(LinkPrimitivesTest, ReceiveFrameNaksABadChecksumAndTakesTheNextCopy) {
  const Bytes payload = Counting(256, 7);
  Bytes bad = Frame(payload);
  // Flipping one bit of the checksum leaves the payload intact, so only the sum can give the frame
  // away.
  bad.back() ^= 0x01;
  peer.Write(bad);
  std::thread receiver([&] {
    EXPECT_EQ(peer.Read(1, 2s), Bytes{kNak});
    peer.Write(Frame(payload));
    EXPECT_EQ(peer.Read(1, 2s), Bytes{kAck});
  });
  Bytes destination(256);
  EXPECT_TRUE(link.ReceiveFrame(destination.data(), 256, kAck, kNak, 3, 2500));
  receiver.join();
  EXPECT_EQ(destination, payload);
}

TEST_F(LinkPrimitivesTest, ReceiveFrameThatTimesOutThreeTimesSendsThreeNaks) {
  // The 0x55 fill makes a stray write visible: a failed receive must leave the caller's buffer as
  // it was.
  Bytes destination(32, 0x55);
  EXPECT_FALSE(link.ReceiveFrame(destination.data(), 32, kAck, kNak, 3, 2500));
  EXPECT_EQ(peer.ReadAll(20ms), Bytes(3, kNak));
  EXPECT_EQ(destination, Bytes(32, 0x55));  // nothing copied
}

TEST_F(LinkPrimitivesTest, ReceiveRawTakesBytesWithoutAnswering) {
  peer.Write({1, 8, 0, 0});
  uint8_t version[4] = {};
  EXPECT_TRUE(link.ReceiveRaw(version, 4, 3, 3500));
  EXPECT_EQ(version[1], 8);
  // Unlike ReceiveFrame, a raw read puts neither an ACK nor a NAK on the line, so the peer must
  // find nothing.
  EXPECT_TRUE(peer.ReadAll(20ms).empty());
  EXPECT_FALSE(link.ReceiveRaw(version, 4, 3, 3500));  // nothing more comes
}

TEST_F(LinkPrimitivesTest, UploadGreetingIsFoundInTheFirstFourteenBytesOnly) {
  struct Case {
    int noise;
    bool found;
  };
  // The greeting starting at the third of the first four bytes, as the 13th and 14th byte,
  // and one byte too late.
  const Case cases[] = {{2, true}, {0, true}, {12, true}, {13, false}};
  for (const Case& c : cases) {
    // With 12 noise bytes the greeting fills positions 13 and 14. With 13, the 14-byte window ends
    // after 0xA5 and 0x5A is left outside. Neither 0x11 nor 0x22 is part of the pattern.
    Bytes bytes(static_cast<size_t>(c.noise), 0x11);
    bytes.insert(bytes.end(), {0xA5, 0x5A, 0x22, 0x22});
    peer.Write(bytes);
    EXPECT_EQ(link.WaitForPattern(kUploadGreeting, 2, kUploadGreetingFirstRead,
                                  kUploadGreetingFurtherReads),
              c.found)
        << c.noise << " noise bytes";
    // Bytes the search did not consume, such as the trailing 0x22 pair, would otherwise be the
    // first input of the next case.
    port.Purge(PurgeMode::All);
  }
}

// The two wrong bytes satisfy the first read at once, so the time measured is that of the further
// reads: 1001 ms × 0.05 is about 50 ms each, 200 ms for four.
TEST_F(LinkPrimitivesTest, LoaderGreetingFailsAfterFourSilentReadsFollowingTwoWrongBytes) {
  peer.Write({0x01, 0x02});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.WaitForPattern(kLoaderGreeting, 2, kLoaderGreetingFirstRead,
                                   kLoaderGreetingFurtherReads));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 4 * 50ms);  // four reads of 1001 ms
}

TEST_F(LinkPrimitivesTest, CancelWinsOverWaitingDataAndFailsEveryLaterWait) {
  peer.Write({kAck});
  // Gives the byte time to reach the port, so that data and cancel are both pending when the wait
  // begins and their precedence is what decides.
  std::this_thread::sleep_for(20ms);
  cancel.Raise();
  EXPECT_FALSE(link.WaitByte(kAck, kNoTimeout));
  // The byte is still waiting, and the session stays cancelled.
  cancel.Clear();
  EXPECT_EQ(port.WaitForBytes(1, 0ms), WaitOutcome::Ready);
  cancel.Raise();
  // The expected byte is still there to be read, so only the raised signal can make this wait
  // fail.
  EXPECT_FALSE(link.WaitByte(kAck, kNoTimeout));
  uint8_t header[32] = {};
  EXPECT_FALSE(link.ReceiveFrame(header, 32, kAck, kNak, 3, 2500));
  EXPECT_FALSE(
      link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation));
}

TEST_F(LinkPrimitivesTest, CancelEndsAWaitForTheGreeting) {
  std::thread canceller([&] {
    std::this_thread::sleep_for(30ms);
    cancel.Raise();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.WaitForPattern(kUploadGreeting, 2, 4, 10));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  canceller.join();
}

// The first call takes 0x3C off the line and fails; the second then meets 0xC3, the answer. Had
// the wrong byte stayed queued, the second call would fail on it too.
TEST_F(LinkPrimitivesTest, WaitByteConsumesAWrongByte) {
  peer.Write({0x3C, 0xC3});
  EXPECT_FALSE(link.WaitByte(kHandshakeAnswer, 1000));
  EXPECT_TRUE(link.WaitByte(kHandshakeAnswer, 1000));
}

TEST_F(LinkPrimitivesTest, RequestConnectionWithoutReceiverTriesFiveTimes) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(
      link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation));
  // 5 × (7000 + 1001 + 200) ms, scaled.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5 * 410ms);
  // Five request pairs and nothing else: the exact comparison also shows that no confirmation goes
  // out when no answer came.
  Bytes requests;
  for (int i = 0; i < 5; ++i) requests.insert(requests.end(), {0x96, 0x69});
  EXPECT_EQ(peer.ReadAll(20ms), requests);
}

TEST_F(LinkPrimitivesTest, RequestConnectionConfirmsTheAnswerToTheThirdRequest) {
  std::thread receiver([&] {
    // Two requests go unanswered at about 410 ms each, well within the 2 s each read allows. The
    // next byte after the answer must be the confirmation, not a fourth request.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(peer.Read(2, 2s), (Bytes{0x96, 0x69}));
    peer.Write({kConnectionAnswer});
    EXPECT_EQ(peer.Read(1, 2s), Bytes{kConnectionConfirmation});
  });
  EXPECT_TRUE(
      link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation));
  receiver.join();
}

TEST_F(LinkPrimitivesTest, EveryPrimitiveFailsAtOnceWithoutAPort) {
  port.Close();
  uint8_t buffer[32] = {};
  // With kNoTimeout nothing would end a wait on a closed port, so the primitive has to notice the
  // missing port itself instead of relying on a time-out.
  EXPECT_FALSE(link.WaitByte(kAck, kNoTimeout));
  EXPECT_FALSE(link.SendFrame(buffer, 32, kAck, kNak, 3, kNoTimeout));
  EXPECT_FALSE(link.ReceiveFrame(buffer, 32, kAck, kNak, 3, 2500));
  EXPECT_FALSE(link.ReceiveRaw(buffer, 4, 3, 3500));
  EXPECT_FALSE(link.WaitForPattern(kUploadGreeting, 2, 4, 10));
  EXPECT_FALSE(
      link.RequestConnection(kConnectionRequest, kConnectionAnswer, kConnectionConfirmation));
}

}  // namespace
}  // namespace tivane::link
