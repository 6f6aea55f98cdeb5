// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow view of a serial port that the link primitives need.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tivane::link {

enum class PurgeMode {
  All,     // abort and clear both directions
  Output,  // abort and clear what is waiting to be sent
  Input,   // abort and clear what has been received and not read
};

// How a wait of the port ended. A cancel wins over bytes that are already there.
enum class WaitOutcome { Ready, Timeout, Cancelled, LineLost };

class LinkPort {
 public:
  virtual ~LinkPort() = default;
  virtual bool IsOpen() const = 0;
  // Sends the bytes (line errors are cleared first); a failure shows as a missing answer.
  virtual void Write(const uint8_t* data, size_t count) = 0;
  // Reads up to `count` bytes within the port's read time-out; returns how many arrived.
  // Ends early on a cancel or a lost line.
  virtual size_t Read(uint8_t* buffer, size_t count) = 0;
  virtual bool Purge(PurgeMode mode) = 0;
  // Waits until at least `count` bytes can be read (no time-out: until then, a cancel or a
  // lost line).
  virtual WaitOutcome WaitForBytes(size_t count,
                                   std::optional<std::chrono::microseconds> timeout) = 0;
  // Lets `duration` pass without reading; ends early on a cancel or a lost line.
  virtual WaitOutcome Idle(std::chrono::microseconds duration) = 0;
  // True once a cancel was requested or the line was lost: every later wait fails at once.
  virtual bool IsInterrupted() const = 0;
};

}  // namespace tivane::link
