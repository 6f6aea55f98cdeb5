// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's end of the serial line: the master side of a pseudo-terminal, paced at a line
// rate in both directions, interrupted by a restart request or by the tool closing the port.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PortWatch.h"

namespace tivane::sim {

// Thrown out of a line operation when the receiver is restarted.
struct RestartRequested {};
// Thrown out of a line operation when the tool closed the port.
struct ToolClosedPort {};

class SimLine {
 public:
  using Clock = std::chrono::steady_clock;

  // Opens the pseudo-terminal in raw mode; `baud` 0 means unpaced.
  SimLine(int baud, int restartFd);
  ~SimLine();
  bool IsOpen() const { return m_master >= 0; }
  const std::string& SlavePath() const { return m_slavePath; }

  // Blocks until the tool has the port open (restart requests are remembered, not thrown).
  void WaitForTool();
  // Sleeps, but is interrupted like every other operation.
  void Sleep(std::chrono::milliseconds duration);
  // Sends bytes, each leaving the line at the line rate, once what was read has fully arrived.
  void Write(const std::vector<uint8_t>& bytes);
  // Waits for exactly `count` bytes (forever when no time-out); returns what came in time.
  std::vector<uint8_t> Read(size_t count, std::optional<std::chrono::milliseconds> timeout = {});
  // Reads a first byte (waiting up to `firstTimeout`), then what follows within `gap`, at most
  // `limit` bytes in all.
  std::vector<uint8_t> ReadUntilGap(size_t limit, std::chrono::milliseconds gap,
                                    std::optional<std::chrono::milliseconds> firstTimeout);
  // Throws away whatever the tool has sent and not yet been read.
  void DiscardInput();
  // True once a restart request came; clears it.
  bool TakeRestart();

 private:
  // Waits until the master is readable or the deadline passes; throws on restart or close.
  bool WaitReadable(std::optional<Clock::time_point> deadline);
  // Throws when the watch saw the tool close the port, however soon it opened it again.
  void ThrowIfToolLeft(short watchEvents);
  void DrainRestartFd();
  Clock::duration ByteTime(size_t bytes) const;

  int m_master = -1;
  int m_restartFd;
  bool m_restartPending = false;
  int m_baud;
  std::string m_slavePath;
  std::optional<PortWatch> m_watch;
  Clock::time_point m_txFree{};  // when the sending direction is idle again
  Clock::time_point m_rxFree{};  // when the last received byte has fully arrived
};

}  // namespace tivane::sim
