#include "link/cnComm.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "common/TextFormat.h"
#include "link/LinkConstants.h"
#include "link/LinkTexts.h"

namespace tivane::link {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long the monitor waits before looking again while bytes are waiting but nobody has read
// them yet, or while the other end has hung up.
constexpr int kRecheckMs = 1;
constexpr int kHangupRecheckMs = 20;

int MillisecondsUntil(SteadyClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// poll() on one descriptor, retrying on EINTR with what remains of the deadline.
short PollUntil(int fd, short events, SteadyClock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, MillisecondsUntil(deadline));
    if (n > 0) return p.revents;
    if (n == 0) return 0;
    if (errno != EINTR) return POLLERR;
  }
}

bool BaudConstant(uint32_t baud, speed_t& out) {
  switch (baud) {
    case 9600:
      out = B9600;
      return true;
    case 19200:
      out = B19200;
      return true;
    case 38400:
      out = B38400;
      return true;
    case 57600:
      out = B57600;
      return true;
    case 115200:
      out = B115200;
      return true;
    case 230400:
      out = B230400;
      return true;
    default:
      return false;
  }
}

}  // namespace

cnComm::cnComm(LinkTiming timing) : m_timing(timing) {}

cnComm::~cnComm() { Close(); }

bool cnComm::IsOpen() const { return m_fd >= 0; }

bool cnComm::Open(const std::string& device) {
  Close();
  m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) return false;
  m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Not a terminal, or already opened exclusively by someone else: refuse.
  if (m_wakeFd < 0 || !::isatty(m_fd) || ::ioctl(m_fd, TIOCEXCL) != 0) {
    Close();
    return false;
  }
  m_running = true;
  try {
    m_monitor = std::thread(&cnComm::MonitorLoop, this);
  } catch (...) {
    Close();
    return false;
  }
  return true;
}

bool cnComm::Setup() {
  if (!IsOpen()) return false;
  return Purge(PurgeMode::All);
}

bool cnComm::SetState(uint32_t baud, uint8_t byteSize, uint8_t parity, uint8_t stopBits) {
  termios t{};
  if (!IsOpen() || ::tcgetattr(m_fd, &t) != 0) return false;
  speed_t speed;
  if (!BaudConstant(baud, speed) || byteSize < 5 || byteSize > 8) return false;
  ::cfsetispeed(&t, speed);
  ::cfsetospeed(&t, speed);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  t.c_cflag = (t.c_cflag & ~CSIZE) | kSizes[byteSize - 5];
  t.c_cflag &= ~(PARENB | PARODD);
  if (parity == 1) t.c_cflag |= PARENB | PARODD;
  if (parity == 2) t.c_cflag |= PARENB;
  if (stopBits == 2) {
    t.c_cflag |= CSTOPB;
  } else {
    t.c_cflag &= ~CSTOPB;
  }
  return ::tcsetattr(m_fd, TCSANOW, &t) == 0;
}

bool cnComm::ApplyLineSettings() {
  termios t{};
  if (!IsOpen() || ::tcgetattr(m_fd, &t) != 0) return false;
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, B115200);
  ::cfsetospeed(&t, B115200);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(m_fd, TCSANOW, &t) != 0) return false;
  // A pseudo-terminal has no modem lines; only a real port can drop DTR and RTS.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(m_fd, TIOCMBIC, &lines);
  return true;
}

void cnComm::Close() {
  if (m_fd < 0 && m_wakeFd < 0) return;
  if (m_fd >= 0) ::tcflush(m_fd, TCOFLUSH);
  m_running = false;
  WakeMonitor();
  if (m_monitor.joinable()) m_monitor.join();
  if (m_fd >= 0) ::close(m_fd);
  if (m_wakeFd >= 0) ::close(m_wakeFd);
  m_fd = -1;
  m_wakeFd = -1;
}

void cnComm::SetReceiveHandler(ReceiveHandler handler) {
  std::lock_guard<std::mutex> lock(m_handlerMutex);
  m_handler = std::move(handler);
}

size_t cnComm::BytesWaiting() const {
  int waiting = 0;
  if (m_fd < 0 || ::ioctl(m_fd, FIONREAD, &waiting) != 0 || waiting < 0) return 0;
  return static_cast<size_t>(waiting);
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

void cnComm::Write(const uint8_t* data, size_t count) {
  if (!IsOpen()) return;
  ClearLineErrors();
  const auto deadline =
      SteadyClock::now() + m_timing.Of(kReadConstantMs + kReadPerByteMs * static_cast<int>(count));
  size_t sent = 0;
  while (sent < count) {
    const ssize_t n = ::write(m_fd, data + sent, count - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return;
    const short events = PollUntil(m_fd, POLLOUT, deadline);
    if (!(events & POLLOUT)) return;
  }
}

size_t cnComm::Read(uint8_t* buffer, size_t count) {
  if (!IsOpen()) return 0;
  const auto deadline =
      SteadyClock::now() + m_timing.Of(kReadConstantMs + kReadPerByteMs * static_cast<int>(count));
  size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(m_fd, buffer + got, count - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) break;  // the line is gone (hang-up): a short read
    const short events = PollUntil(m_fd, POLLIN, deadline);
    if (!(events & POLLIN)) break;  // time-out, or hang-up with nothing left to read
  }
  ++m_consumed;
  WakeMonitor();
  return got;
}

bool cnComm::Purge(PurgeMode mode) {
  if (!IsOpen()) return false;
  const int queue = mode == PurgeMode::All      ? TCIOFLUSH
                    : mode == PurgeMode::Output ? TCOFLUSH
                                                : TCIFLUSH;
  const bool ok = ::tcflush(m_fd, queue) == 0;
  ++m_consumed;
  WakeMonitor();
  return ok;
}

void cnComm::SetReceiveThreshold(size_t bytes) {
  m_threshold = bytes;
  ++m_consumed;
  WakeMonitor();
}

void cnComm::WakeMonitor() {
  if (m_wakeFd < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}

void cnComm::MonitorLoop() {
  size_t notifiedWaiting = 0;
  uint64_t notifiedConsumed = 0;
  while (m_running) {
    const uint64_t consumed = m_consumed;
    const size_t threshold = m_threshold;
    const size_t waiting = BytesWaiting();
    if (threshold == 0 || waiting < threshold) {
      notifiedWaiting = 0;
    } else if (waiting != notifiedWaiting || consumed != notifiedConsumed) {
      notifiedWaiting = waiting;
      notifiedConsumed = consumed;
      std::lock_guard<std::mutex> lock(m_handlerMutex);
      if (m_handler) m_handler(waiting);
    }

    // Sleep until a byte arrives or the owner wakes us; while bytes already wait (so that the
    // port always reads as ready) look again shortly instead.
    pollfd fds[2] = {{m_wakeFd, POLLIN, 0}, {m_fd, POLLIN, 0}};
    const bool watchPort = waiting == 0;
    const int n = ::poll(fds, watchPort ? 2 : 1, watchPort ? -1 : kRecheckMs);
    if (n < 0 && errno != EINTR) break;
    if (fds[0].revents & POLLIN) {
      uint64_t drained;
      [[maybe_unused]] const ssize_t r = ::read(m_wakeFd, &drained, sizeof drained);
    }
    if (watchPort && (fds[1].revents & (POLLHUP | POLLERR)) && !(fds[1].revents & POLLIN)) {
      pollfd wake{m_wakeFd, POLLIN, 0};
      ::poll(&wake, 1, kHangupRecheckMs);
    }
  }
}

PortName PortFromComIndex(int index) {
  PortName port;
  port.device = "/dev/ttyS" + std::to_string(index);
  port.label = "COM" + std::to_string(static_cast<long long>(index) + 1);
  port.valid = index >= 0 && index < 1024;
  return port;
}

PortName PortFromDevice(const std::string& device) { return PortName{device, device, true}; }

std::string OpenFailedMessage(const PortName& port) {
  return FormatText(text::kOpenFailed, port.label.c_str());
}

}  // namespace tivane::link
