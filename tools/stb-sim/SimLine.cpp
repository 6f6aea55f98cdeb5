// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimLine.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace tivane::sim {

namespace {
// Bytes written in one go while pacing, so that the simulator wakes about once a millisecond.
constexpr size_t kPacingBatch = 12;
// How late the simulator may wake without the line losing that time.
constexpr auto kSchedulingAllowance = std::chrono::microseconds(200);

int MillisecondsUntil(std::optional<SimLine::Clock::time_point> deadline) {
  if (!deadline) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(*deadline - SimLine::Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}
}  // namespace

SimLine::SimLine(int baud, int restartFd) : m_restartFd(restartFd), m_baud(baud) {
  termios raw{};
  ::cfmakeraw(&raw);
  ::cfsetispeed(&raw, B115200);
  ::cfsetospeed(&raw, B115200);
  int slave = -1;
  char name[256] = {};
  if (::openpty(&m_master, &slave, name, &raw, nullptr) != 0) {
    m_master = -1;
    return;
  }
  m_slavePath = name;
  ::close(slave);  // the master reads as hung up until the tool opens the slave
  m_watch.emplace(m_slavePath);
  ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
  ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
}

SimLine::~SimLine() {
  if (m_master >= 0) ::close(m_master);
}

SimLine::Clock::duration SimLine::ByteTime(size_t bytes) const {
  if (m_baud <= 0) return Clock::duration::zero();
  // 8N1: ten bits a byte.
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(10.0 * static_cast<double>(bytes) / m_baud));
}

void SimLine::DrainRestartFd() {
  char buffer[64];
  for (;;) {
    const ssize_t n = ::read(m_restartFd, buffer, sizeof buffer);
    if (n > 0) {
      m_restartPending = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return;
  }
}

bool SimLine::TakeRestart() {
  DrainRestartFd();
  const bool pending = m_restartPending;
  m_restartPending = false;
  return pending;
}

void SimLine::WaitForTool() {
  for (;;) {
    pollfd fds[2] = {{m_master, POLLIN, 0}, {m_restartFd, POLLIN, 0}};
    ::poll(fds, 2, 20);
    if (fds[1].revents & POLLIN) DrainRestartFd();
    if (!(fds[0].revents & POLLHUP)) break;
    // Hung up: nobody has the slave open, so nothing of an earlier session may be left. (A tool
    // that opened the port already may have written its first request: that stays.)
    ::tcflush(m_master, TCIOFLUSH);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  m_watch->StartSession();
  m_txFree = m_rxFree = Clock::now();
}

void SimLine::ThrowIfToolLeft(short watchEvents) {
  if ((watchEvents & POLLIN) && m_watch->ToolLeft()) throw ToolClosedPort{};
}

bool SimLine::WaitReadable(std::optional<Clock::time_point> deadline) {
  for (;;) {
    pollfd fds[3] = {{m_master, POLLIN, 0}, {m_restartFd, POLLIN, 0}, {m_watch->Fd(), POLLIN, 0}};
    const int n = ::poll(fds, 3, MillisecondsUntil(deadline));
    if (n < 0 && errno != EINTR) throw ToolClosedPort{};
    ThrowIfToolLeft(fds[2].revents);
    if (fds[1].revents & POLLIN) {
      DrainRestartFd();
      if (m_restartPending) {
        m_restartPending = false;
        throw RestartRequested{};
      }
    }
    if (fds[0].revents & POLLIN) return true;
    if (fds[0].revents & (POLLHUP | POLLERR)) throw ToolClosedPort{};
    if (n == 0 && deadline) return false;
  }
}

void SimLine::Sleep(std::chrono::milliseconds duration) {
  const auto deadline = Clock::now() + duration;
  for (;;) {
    pollfd fds[3] = {{m_restartFd, POLLIN, 0}, {m_master, 0, 0}, {m_watch->Fd(), POLLIN, 0}};
    const int n = ::poll(fds, 3, MillisecondsUntil(deadline));
    ThrowIfToolLeft(fds[2].revents);
    if (fds[0].revents & POLLIN) {
      DrainRestartFd();
      if (m_restartPending) {
        m_restartPending = false;
        throw RestartRequested{};
      }
    }
    if (fds[1].revents & POLLHUP) throw ToolClosedPort{};
    if (n == 0 || Clock::now() >= deadline) return;
  }
}

void SimLine::Write(const std::vector<uint8_t>& bytes) {
  // The receiver answers the moment the last byte it waited for has arrived; a simulator that
  // wakes a little late for that does not count against the line.
  const auto answerTime = std::max(m_rxFree, Clock::now() - kSchedulingAllowance);
  const auto start = std::max(answerTime, m_txFree);
  size_t sent = 0;
  while (sent < bytes.size()) {
    // Everything that has fully left the line by now, at least one batch.
    const size_t batchEnd = std::min(bytes.size(), sent + kPacingBatch);
    std::this_thread::sleep_until(start + ByteTime(batchEnd));
    const ssize_t n = ::write(m_master, bytes.data() + sent, batchEnd - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) throw ToolClosedPort{};
    pollfd fds[2] = {{m_master, POLLOUT, 0}, {m_watch->Fd(), POLLIN, 0}};
    ::poll(fds, 2, 10);
    ThrowIfToolLeft(fds[1].revents);
    if (fds[0].revents & (POLLHUP | POLLERR)) throw ToolClosedPort{};
  }
  m_txFree = start + ByteTime(bytes.size());
}

std::vector<uint8_t> SimLine::Read(size_t count, std::optional<std::chrono::milliseconds> timeout) {
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = Clock::now() + *timeout;
  std::vector<uint8_t> bytes;
  uint8_t buffer[512];
  while (bytes.size() < count) {
    // A close is queued before anything the tool writes after opening the port again: looking
    // first keeps the next session's bytes out of this one.
    if (m_watch->ToolLeft()) throw ToolClosedPort{};
    const ssize_t n = ::read(m_master, buffer, std::min(sizeof buffer, count - bytes.size()));
    if (n > 0) {
      // The bytes began to arrive when the line was free, or when they were written, which
      // may be a little before this wake-up: the same allowance as the answers get.
      const auto arrival = std::max(m_rxFree, Clock::now() - kSchedulingAllowance);
      m_rxFree = arrival + ByteTime(static_cast<size_t>(n));
      bytes.insert(bytes.end(), buffer, buffer + n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EIO) throw ToolClosedPort{};
    if (!WaitReadable(deadline)) break;
  }
  // The bytes are still on their way until m_rxFree: the next Write waits for that, so the
  // receiver never answers before what it answers has fully arrived.
  return bytes;
}

std::vector<uint8_t> SimLine::ReadUntilGap(size_t limit, std::chrono::milliseconds gap,
                                           std::optional<std::chrono::milliseconds> firstTimeout) {
  std::vector<uint8_t> bytes = Read(1, firstTimeout);
  if (bytes.empty() || limit <= 1) return bytes;
  // The tool writes a frame in one go, so its bytes follow the first one closely.
  const std::vector<uint8_t> rest = Read(limit - 1, gap);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

void SimLine::DiscardInput() { ::tcflush(m_master, TCIFLUSH); }

}  // namespace tivane::sim
