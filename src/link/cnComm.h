// SPDX-License-Identifier: GPL-3.0-or-later
// A serial port on POSIX termios: raw 8N1 without flow control, one owner at a time, and waits
// that are one poll() on the port and the transfer's cancel signal against one deadline.
//
// Threads: one thread (the transfer worker) uses the port; only the cancel signal is raised from
// elsewhere. Open and Close belong to the owner and must not run while the worker uses the port.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "link/EventSignal.h"
#include "link/ExclusiveGuard.h"
#include "link/LinkPort.h"
#include "link/LinkTiming.h"

namespace tivane::link {

// Why the last Open failed.
enum class OpenFailure { None, NoDevice, Permission, InUse, NotSerial, Other };

class cnComm : public LinkPort {
 public:
  // `cancel` (may be null) ends every wait of the port while raised.
  explicit cnComm(LinkTiming timing = {}, const EventSignal* cancel = nullptr);
  ~cnComm() override;
  cnComm(const cnComm&) = delete;
  cnComm& operator=(const cnComm&) = delete;

  // Opens the device for this process alone (TIOCEXCL and an exclusive flock, which hold for
  // root too); closes a port that was open first.
  bool Open(const std::string& device);
  OpenFailure LastOpenFailure() const { return m_openFailure; }
  // Raw mode, 115200 8N1, no flow control, no hang-up on close, DTR and RTS dropped.
  bool ApplyLineSettings();
  // Gives up the exclusive use and closes the device; safe on a closed port.
  void Close();

  // True once the other end hung up (cable pulled, adapter unplugged, pseudo-terminal closed).
  bool IsLineLost() const { return m_lineLost; }

  bool IsOpen() const override;
  void Write(const uint8_t* data, size_t count) override;
  size_t Read(uint8_t* buffer, size_t count) override;
  bool Purge(PurgeMode mode) override;
  WaitOutcome WaitForBytes(size_t count,
                           std::optional<std::chrono::microseconds> timeout) override;
  WaitOutcome Idle(std::chrono::microseconds duration) override;
  bool IsInterrupted() const override;

 private:
  using Deadline = std::optional<std::chrono::steady_clock::time_point>;
  bool Fail(OpenFailure why);
  // Moves what has arrived into m_received, up to `count` bytes in all; marks a hang-up.
  // `polledHangUp`: poll() has just reported a hang-up along with the bytes.
  void TakeArrived(size_t count, bool polledHangUp);
  // Fills m_received to `count` bytes (0: only lets the time pass) before the deadline.
  WaitOutcome WaitUntil(size_t count, Deadline deadline);
  void ClearLineErrors();
  // Sets VMIN (VTIME 0) so that poll() reports the port readable once `bytes` wait, at most 255;
  // reads stay non-blocking and take what is there.
  void WakeWhenWaiting(size_t bytes);
  static constexpr size_t kMaxWakeBytes = 255;

  LinkTiming m_timing;
  const EventSignal* m_cancel;
  int m_fd = -1;
  bool m_exclusive = false;  // TIOCEXCL set by this object, to be cleared on close
  ExclusiveGuard m_guard;    // clears it should this process die first
  bool m_lineLost = false;
  OpenFailure m_openFailure = OpenFailure::None;
  std::deque<uint8_t> m_received;  // taken from the device, not yet read by the caller
  uint64_t m_lineErrors = 0;       // error count seen by the last write
  unsigned char m_wakeBytes = 0;   // the VMIN in force
};

// Which port a session opens: a device path and the name its failure message uses.
struct PortName {
  std::string device;  // "/dev/ttyS0", "/dev/ttyUSB0", a pseudo-terminal
  std::string label;   // "COM1" for COM index 0, otherwise the device path
  bool valid = true;   // false for a COM index outside 0..1023
};
// COM index n (0-based) names /dev/ttyS<n>.
PortName PortFromComIndex(int index);
PortName PortFromDevice(const std::string& device);
// "Open COM1 faild. Make sure the COM can work well and is not be using.", then the reason on a
// line of its own.
std::string OpenFailedMessage(const PortName& port, OpenFailure why = OpenFailure::None);

}  // namespace tivane::link
