// The narrow view of a serial port that the link primitives need.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tivane::link {

enum class PurgeMode {
  All,     // abort and clear both directions
  Output,  // abort and clear what is waiting to be sent
  Input,   // abort and clear what has been received and not read
};

class LinkPort {
 public:
  virtual ~LinkPort() = default;
  virtual bool IsOpen() const = 0;
  // Sends the bytes (line errors are cleared first); a failure shows as a missing answer.
  virtual void Write(const uint8_t* data, size_t count) = 0;
  // Reads up to `count` bytes within the port's read time-out; returns how many arrived.
  virtual size_t Read(uint8_t* buffer, size_t count) = 0;
  virtual bool Purge(PurgeMode mode) = 0;
  // The receive notification fires once at least this many bytes wait; 0 switches it off.
  virtual void SetReceiveThreshold(size_t bytes) = 0;
};

}  // namespace tivane::link
