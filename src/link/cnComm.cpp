// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/cnComm.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "common/TextFormat.h"
#include "link/LinkConstants.h"
#include "link/LinkTexts.h"

namespace tivane::link {

namespace {

using SteadyClock = std::chrono::steady_clock;

// What is left until the deadline, for ppoll (none: wait without end).
struct PollTimeout {
  timespec left{};
  bool passed = false;
  const timespec* Get() const { return &left; }
};

PollTimeout TimeLeft(SteadyClock::time_point deadline) {
  PollTimeout t;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - SteadyClock::now());
  if (ns.count() <= 0) {
    t.passed = true;
    return t;
  }
  t.left.tv_sec = static_cast<time_t>(ns.count() / 1000000000);
  t.left.tv_nsec = static_cast<long>(ns.count() % 1000000000);
  return t;
}

OpenFailure FailureOfOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
      return OpenFailure::NoDevice;
    case EACCES:
    case EPERM:
      return OpenFailure::Permission;
    case EBUSY:
      return OpenFailure::InUse;
    case EISDIR:
      return OpenFailure::NotSerial;
    default:
      return OpenFailure::Other;
  }
}

// The name of a user or a group, or its number when it has none.
std::string UserName(uid_t uid) {
  passwd entry{}, *found = nullptr;
  char buffer[1024];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
  return std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  group entry{}, *found = nullptr;
  char buffer[4096];
  if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->gr_name;
  return std::to_string(gid);
}

std::optional<gid_t> GroupId(const char* name) {
  group entry{}, *found = nullptr;
  char buffer[4096];
  if (::getgrnam_r(name, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->gr_gid;
  return std::nullopt;
}

bool InGroup(gid_t gid) {
  if (::getegid() == gid) return true;
  gid_t groups[NGROUPS_MAX];
  const int count = ::getgroups(NGROUPS_MAX, groups);
  return std::find(groups, groups + std::max(count, 0), gid) != groups + std::max(count, 0);
}

// Why this user may not open `device`: the dialout group when the device is that group's and
// the user is not in it, otherwise who owns the device and its mode.
std::string PermissionHint(const std::string& device) {
  struct stat st {};
  if (::stat(device.c_str(), &st) != 0) return text::kOpenPermission;
  const std::optional<gid_t> dialout = GroupId("dialout");
  if (dialout && st.st_gid == *dialout && !InGroup(*dialout)) return text::kOpenPermission;
  return FormatText(text::kOpenPermissionOwner, UserName(st.st_uid).c_str(),
                    GroupName(st.st_gid).c_str(), static_cast<unsigned>(st.st_mode & 07777));
}

}  // namespace

cnComm::cnComm(LinkTiming timing, const EventSignal* cancel)
    : m_timing(timing), m_cancel(cancel) {}

cnComm::~cnComm() { Close(); }

bool cnComm::IsOpen() const { return m_fd >= 0; }

bool cnComm::Fail(OpenFailure why) {
  Close();
  m_openFailure = why;
  return false;
}

bool cnComm::Open(const std::string& device) {
  Close();
  m_openFailure = OpenFailure::None;
  m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) return Fail(FailureOfOpen(errno));
  struct stat st {};
  if (::fstat(m_fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(m_fd)) {
    return Fail(OpenFailure::NotSerial);
  }
  // TIOCEXCL keeps other users out but not root; the lock keeps out every program that locks
  // the port the same way, root's included.
  if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    return Fail(errno == EWOULDBLOCK ? OpenFailure::InUse : OpenFailure::Other);
  }
  if (::ioctl(m_fd, TIOCEXCL) != 0) return Fail(OpenFailure::Other);
  m_exclusive = true;
  // Should this process be killed holding the port, the flag is cleared all the same.
  m_guard.Start(m_fd);
  return true;
}

bool cnComm::ApplyLineSettings() {
  termios t{};
  if (!IsOpen() || ::tcgetattr(m_fd, &t) != 0) return false;
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, B115200);
  ::cfsetospeed(&t, B115200);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);  // closing must not hang up a bridge
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(m_fd, TCSANOW, &t) != 0) return false;
  m_wakeBytes = 0;
  // A pseudo-terminal has no modem lines; only a real port can drop DTR and RTS.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(m_fd, TIOCMBIC, &lines);
  return true;
}

void cnComm::Close() {
  if (m_fd >= 0) {
    ::tcflush(m_fd, TCOFLUSH);
    // The exclusive flag stays with the terminal after close: clear it, or the next open by an
    // ordinary user is refused.
    if (m_exclusive) ::ioctl(m_fd, TIOCNXCL);
    m_guard.Stop();
    ::flock(m_fd, LOCK_UN);
    ExclusiveGuard::CloseTerminal(m_fd);
  }
  m_fd = -1;
  m_exclusive = false;
  m_lineLost = false;
  m_wakeBytes = 0;
  m_received.clear();
}

bool cnComm::IsInterrupted() const {
  return m_lineLost || (m_cancel && m_cancel->IsRaised());
}

void cnComm::ClearLineErrors() {
  serial_icounter_struct counts{};
  if (::ioctl(m_fd, TIOCGICOUNT, &counts) != 0) return;  // not a UART (a pseudo-terminal)
  const uint64_t errors = static_cast<uint64_t>(counts.frame) + counts.overrun + counts.parity +
                          counts.brk + counts.buf_overrun;
  if (errors != m_lineErrors) {
    m_lineErrors = errors;
    ::tcflush(m_fd, TCOFLUSH);
  }
}

void cnComm::TakeArrived(size_t count, bool polledHangUp) {
  uint8_t buffer[512];
  while (m_received.size() < count) {
    const size_t want = std::min(sizeof buffer, count - m_received.size());
    const ssize_t n = ::read(m_fd, buffer, want);
    if (n > 0) {
      m_received.insert(m_received.end(), buffer, buffer + n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // In raw mode (VMIN = VTIME = 0) an empty line reads as 0 bytes, and so can a line whose
    // input another opener flushed after poll() saw it; 0 is the end of the line only when
    // poll() also reported the hang-up, as Linux does for every hung-up terminal.
    if (n == 0 && !polledHangUp) return;
    if (n < 0 && errno == EAGAIN) return;
    m_lineLost = true;  // end of file after a hang-up, or EIO: the other end is gone
    return;
  }
}

void cnComm::WakeWhenWaiting(size_t bytes) {
  const cc_t wanted = static_cast<cc_t>(std::min<size_t>(bytes, kMaxWakeBytes));
  if (wanted == m_wakeBytes) return;
  termios t{};
  if (::tcgetattr(m_fd, &t) != 0) return;
  t.c_cc[VMIN] = wanted;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(m_fd, TCSANOW, &t) == 0) m_wakeBytes = wanted;
}

WaitOutcome cnComm::WaitUntil(size_t count, Deadline deadline) {
  if (!IsOpen()) return WaitOutcome::Timeout;
  const int cancelFd = m_cancel ? m_cancel->Descriptor() : -1;
  bool polledHangUp = false;
  for (;;) {
    if (m_cancel && m_cancel->IsRaised()) return WaitOutcome::Cancelled;
    if (m_lineLost) return WaitOutcome::LineLost;
    if (count > 0) {
      TakeArrived(count, polledHangUp);
      polledHangUp = false;
      if (m_received.size() >= count) return WaitOutcome::Ready;
      if (m_lineLost) return WaitOutcome::LineLost;
    }
    PollTimeout left;
    if (deadline) {
      left = TimeLeft(*deadline);
      if (left.passed) return WaitOutcome::Timeout;
    }
    // The terminal reports itself readable once the bytes still missing are there (up to the
    // 255 VMIN holds), so that a frame costs one wake-up instead of one per batch of bytes.
    if (count > 0) WakeWhenWaiting(count - m_received.size());
    // Without bytes to wait for, the port is polled for nothing but a hang-up, which poll()
    // reports whatever is asked for.
    pollfd fds[2] = {{m_fd, static_cast<short>(count > 0 ? POLLIN : 0), 0},
                     {cancelFd, POLLIN, 0}};
    const int n = ::ppoll(fds, cancelFd >= 0 ? 2 : 1, deadline ? left.Get() : nullptr, nullptr);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      m_lineLost = true;
      continue;
    }
    // A hang-up with bytes still waiting is noticed once they are read.
    polledHangUp = fds[0].revents & (POLLHUP | POLLERR | POLLNVAL);
    if (polledHangUp && !(fds[0].revents & POLLIN)) m_lineLost = true;
  }
}

WaitOutcome cnComm::WaitForBytes(size_t count, std::optional<std::chrono::microseconds> timeout) {
  Deadline deadline;
  if (timeout) deadline = SteadyClock::now() + *timeout;
  return WaitUntil(count, deadline);
}

WaitOutcome cnComm::Idle(std::chrono::microseconds duration) {
  return WaitUntil(0, SteadyClock::now() + duration);
}

void cnComm::Write(const uint8_t* data, size_t count) {
  if (!IsOpen() || m_lineLost) return;
  ClearLineErrors();
  const auto deadline =
      SteadyClock::now() + m_timing.Of(kReadConstantMs + kReadPerByteMs * static_cast<int>(count));
  const int cancelFd = m_cancel ? m_cancel->Descriptor() : -1;
  size_t sent = 0;
  while (sent < count) {
    const ssize_t n = ::write(m_fd, data + sent, count - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      if (errno == EIO) m_lineLost = true;
      return;
    }
    const PollTimeout left = TimeLeft(deadline);
    if (left.passed) return;
    pollfd fds[2] = {{m_fd, POLLOUT, 0}, {cancelFd, POLLIN, 0}};
    if (::ppoll(fds, cancelFd >= 0 ? 2 : 1, left.Get(), nullptr) < 0 && errno != EINTR) return;
    if (fds[1].revents & POLLIN) return;
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      m_lineLost = true;
      return;
    }
  }
}

size_t cnComm::Read(uint8_t* buffer, size_t count) {
  if (!IsOpen()) return 0;
  WaitForBytes(count, m_timing.Of(kReadConstantMs + kReadPerByteMs * static_cast<int>(count)));
  const size_t got = std::min(count, m_received.size());
  std::copy_n(m_received.begin(), got, buffer);
  m_received.erase(m_received.begin(), m_received.begin() + static_cast<long>(got));
  return got;
}

bool cnComm::Purge(PurgeMode mode) {
  if (!IsOpen()) return false;
  const int queue = mode == PurgeMode::All      ? TCIOFLUSH
                    : mode == PurgeMode::Output ? TCOFLUSH
                                                : TCIFLUSH;
  if (mode != PurgeMode::Output) m_received.clear();
  return ::tcflush(m_fd, queue) == 0;
}

PortName PortFromComIndex(int index) {
  PortName port;
  port.device = "/dev/ttyS" + std::to_string(index);
  port.label = "COM" + std::to_string(static_cast<long long>(index) + 1);
  port.valid = index >= 0 && index < 1024;
  return port;
}

PortName PortFromDevice(const std::string& device) { return PortName{device, device, true}; }

std::string OpenFailedMessage(const PortName& port, OpenFailure why) {
  std::string message = FormatText(text::kOpenFailed, port.label.c_str());
  std::string reason;
  switch (why) {
    case OpenFailure::NoDevice:
      reason = text::kOpenNoDevice;
      break;
    case OpenFailure::Permission:
      reason = PermissionHint(port.device);
      break;
    case OpenFailure::InUse:
      reason = text::kOpenInUse;
      break;
    case OpenFailure::NotSerial:
      reason = text::kOpenNotSerial;
      break;
    case OpenFailure::None:
    case OpenFailure::Other:
      break;
  }
  if (!reason.empty()) message.append("\n").append(reason);
  return message;
}

}  // namespace tivane::link
