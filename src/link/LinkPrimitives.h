// SPDX-License-Identifier: GPL-3.0-or-later
// The link-level operations the transfers are built on: waiting for bytes (cancel first),
// one-byte answers, checksummed frames with acknowledgement and retries, raw blocks, greeting
// detection and the download's connection request. All run on the transfer worker thread; a
// cancel or a lost line seen by the port makes every one of them fail at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "link/LinkConstants.h"
#include "link/LinkPort.h"
#include "link/LinkTiming.h"

namespace tivane::link {

// The frame checksum: the sum of the payload bytes modulo 256.
uint8_t FrameChecksum(const uint8_t* payload, size_t length);

// True if `pattern` occurs anywhere in `buffer`.
bool ContainsPattern(const uint8_t* buffer, size_t length, const uint8_t* pattern,
                     size_t patternLength);

// One object serves one transfer session.
class LinkPrimitives {
 public:
  explicit LinkPrimitives(LinkPort& port, LinkTiming timing = {});

  // Waits for one byte (kNoTimeout: until data or cancel); true when it is `expected`.
  bool WaitByte(uint8_t expected, int timeoutMs);
  // Sends payload + checksum until the ACK byte comes back, at most `attempts` times.
  bool SendFrame(const uint8_t* payload, size_t length, uint8_t ack, uint8_t nak, int attempts,
                 int timeoutMs);
  // Receives length + 1 bytes with a matching checksum, answering ACK, or NAK after a purge.
  bool ReceiveFrame(uint8_t* destination, size_t length, uint8_t ack, uint8_t nak, int attempts,
                    int timeoutMs);
  // Receives `length` bytes as they come; nothing is answered.
  bool ReceiveRaw(uint8_t* destination, size_t length, int attempts, int timeoutMs);
  // Looks for a 2-byte greeting in a first read and up to `furtherReads` single bytes after it.
  bool WaitForPattern(const uint8_t* pattern, size_t patternLength, size_t firstRead,
                      int furtherReads);
  // Asks for a connection up to 5 times, 7 s apart; confirms the expected answer.
  bool RequestConnection(const uint8_t request[2], uint8_t answer, uint8_t confirmation);

  // A fixed pause of the protocol (scaled like the time-outs); ends early on a cancel.
  void Pause(int milliseconds) const;
  // A pause that counts from the moment the last awaited bytes had arrived, so that the time
  // taken to handle them does not add to it.
  void PauseAfterAnswer(int milliseconds) const;
  const LinkTiming& Timing() const { return m_timing; }
  // True once a wait without a time-out of its own ended at the timing's silence limit.
  bool SilenceLimitReached() const { return m_silenceLimitReached; }

 private:
  // Waits until `count` bytes can be read, noting when they were there.
  WaitOutcome WaitForData(size_t count, int timeoutMs);

  LinkPort& m_port;
  LinkTiming m_timing;
  std::chrono::steady_clock::time_point m_answeredAt{};
  bool m_silenceLimitReached = false;
};

}  // namespace tivane::link
