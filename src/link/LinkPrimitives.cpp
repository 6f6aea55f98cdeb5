// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkPrimitives.h"

#include <algorithm>
#include <vector>

namespace tivane::link {

// Builds the receiver's protocol steps from the port's waits, reads and writes. Waits for answers,
// frames and raw blocks go through WaitForData, which chooses the time-out and notes the arrival
// time that PauseAfterAnswer counts from; the connection request idles for a fixed time instead
// and then reads. A frame is its payload plus one FrameChecksum byte, added by SendFrame and
// verified by ReceiveFrame.
uint8_t FrameChecksum(const uint8_t* payload, size_t length) {
  uint8_t sum = 0;
  // The software type frame 15 00 EE EE adds up to 0x1F1, so its checksum byte is 0xF1.
  for (size_t i = 0; i < length; ++i) sum = static_cast<uint8_t>(sum + payload[i]);
  return sum;
}

bool ContainsPattern(const uint8_t* buffer, size_t length, const uint8_t* pattern,
                     size_t patternLength) {
  if (patternLength > length) return false;
  return std::search(buffer, buffer + length, pattern, pattern + patternLength) != buffer + length;
}

LinkPrimitives::LinkPrimitives(LinkPort& port, LinkTiming timing)
    : m_port(port), m_timing(timing) {}

void LinkPrimitives::Pause(int milliseconds) const { m_port.Idle(m_timing.Of(milliseconds)); }

void LinkPrimitives::PauseAfterAnswer(int milliseconds) const {
  // If 3 ms are asked for and 2 ms have gone by since the bytes arrived, only 1 ms is idled; once
  // the time is used up there is no pause at all.
  const auto left = m_answeredAt + m_timing.Of(milliseconds) - std::chrono::steady_clock::now();
  if (left.count() > 0) m_port.Idle(std::chrono::duration_cast<std::chrono::microseconds>(left));
}

WaitOutcome LinkPrimitives::WaitForData(size_t count, int timeoutMs) {
  std::optional<std::chrono::microseconds> timeout;
  if (timeoutMs != kNoTimeout) timeout = m_timing.Of(timeoutMs);
  // The silence limit applies only where the caller set no time-out. Remembering that here keeps
  // an ordinary time-out from being reported as the limit reached.
  const bool silenceBound = !timeout && m_timing.silenceLimit;
  if (silenceBound) timeout = *m_timing.silenceLimit;
  const WaitOutcome outcome = m_port.WaitForBytes(count, timeout);
  if (outcome == WaitOutcome::Ready) m_answeredAt = std::chrono::steady_clock::now();
  if (outcome == WaitOutcome::Timeout && silenceBound) m_silenceLimitReached = true;
  return outcome;
}

bool LinkPrimitives::WaitByte(uint8_t expected, int timeoutMs) {
  if (!m_port.IsOpen()) return false;
  if (WaitForData(1, timeoutMs) != WaitOutcome::Ready) return false;
  uint8_t byte = 0;
  return m_port.Read(&byte, 1) == 1 && byte == expected;
}

bool LinkPrimitives::SendFrame(const uint8_t* payload, size_t length, uint8_t ack, uint8_t,
                               int attempts, int timeoutMs) {
  if (!m_port.IsOpen()) return false;
  std::vector<uint8_t> frame(payload, payload + length);
  frame.push_back(FrameChecksum(payload, length));
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) Pause(kRetryPauseMs);
    m_port.Write(frame.data(), frame.size());
    // A wrong byte counts like silence: either uses up an attempt, and the whole frame is sent
    // again. A NAK is not told apart, so that parameter stays unnamed.
    if (WaitByte(ack, timeoutMs)) return true;
  }
  return false;
}

bool LinkPrimitives::ReceiveFrame(uint8_t* destination, size_t length, uint8_t ack, uint8_t nak,
                                  int attempts, int timeoutMs) {
  if (!m_port.IsOpen()) return false;
  std::vector<uint8_t> frame(length + 1);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // Waits for payload and checksum together, 257 bytes for a full block, so a frame that stops
    // short ends in a time-out.
    const WaitOutcome wake = WaitForData(frame.size(), timeoutMs);
    if (m_port.IsInterrupted()) return false;
    if (wake == WaitOutcome::Ready && m_port.Read(frame.data(), frame.size()) == frame.size() &&
        FrameChecksum(frame.data(), length) == frame[length]) {
      m_port.Write(&ack, 1);
      // A null destination still gets the frame checked and acknowledged; only the copy is
      // skipped.
      if (destination) std::copy(frame.begin(), frame.begin() + length, destination);
      return true;
    }
    // Purging comes before the NAK: it drops the rest of the bad frame, while a purge after the
    // NAK could cut into the frame sent again.
    m_port.Purge(PurgeMode::All);
    m_port.Write(&nak, 1);
  }
  return false;
}

bool LinkPrimitives::ReceiveRaw(uint8_t* destination, size_t length, int attempts, int timeoutMs) {
  if (!m_port.IsOpen()) return false;
  std::vector<uint8_t> buffer(length);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const WaitOutcome wake = WaitForData(length, timeoutMs);
    if (m_port.IsInterrupted()) return false;
    // Bytes that came too late stay unread in the port and count for the next wait: with 3 of 4
    // there, it needs only the last one. A read here would lose them.
    if (wake == WaitOutcome::Timeout) continue;
    if (m_port.Read(buffer.data(), length) == length) {
      std::copy(buffer.begin(), buffer.end(), destination);
      return true;
    }
  }
  return false;
}

bool LinkPrimitives::WaitForPattern(const uint8_t* pattern, size_t patternLength, size_t firstRead,
                                    int furtherReads) {
  if (!m_port.IsOpen() || !pattern || patternLength == 0) return false;
  if (WaitForData(firstRead, kNoTimeout) != WaitOutcome::Ready) return false;
  std::vector<uint8_t> window(firstRead);
  if (m_port.Read(window.data(), firstRead) < firstRead) return false;
  if (ContainsPattern(window.data(), window.size(), pattern, patternLength)) return true;
  for (int attempt = 0; attempt < furtherReads; ++attempt) {
    uint8_t byte = 0;
    if (m_port.Read(&byte, 1) != 1) {
      if (m_port.IsInterrupted()) return false;
      continue;
    }
    // Earlier bytes stay in the window so that a greeting split between reads is found: after a
    // first read of 00 00 00 A5, a following 5A completes A5 5A.
    window.push_back(byte);
    if (ContainsPattern(window.data(), window.size(), pattern, patternLength)) return true;
  }
  return false;
}

bool LinkPrimitives::RequestConnection(const uint8_t request[2], uint8_t answer,
                                       uint8_t confirmation) {
  if (!m_port.IsOpen()) return false;
  for (int attempt = 0; attempt < kConnectionAttempts; ++attempt) {
    // Clears a late answer to the previous request, so that it is not taken for this one's. For
    // the idle below, Timeout is the good outcome: the full wait passed without a cancel or a lost
    // line.
    m_port.Purge(PurgeMode::All);
    m_port.Write(request, 2);
    // The answer is read only after the whole wait, whatever comes meanwhile.
    if (m_port.Idle(m_timing.Of(kConnectionWaitMs)) != WaitOutcome::Timeout) return false;
    uint8_t byte = 0;
    if (m_port.Read(&byte, 1) == 1 && byte == answer) {
      m_port.Write(&confirmation, 1);
      return true;
    }
    Pause(kConnectionPauseMs);
  }
  return false;
}

}  // namespace tivane::link
