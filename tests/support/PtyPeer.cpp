// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PtyPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tivane::testing {

// Holds the master end of a raw pseudo-terminal and keeps it non-blocking, so Write and Read do
// their waiting in poll. ReadAll is built from one-byte calls of Read. After Close, or when
// opening failed, the descriptor is -1 and the path may be empty, so a test should look at
// SlavePath() before using it.
PtyPeer::PtyPeer() {
  // Raw settings pass bytes unchanged: without them the terminal would echo input and translate
  // line ends.
  termios raw{};
  ::cfmakeraw(&raw);
  int slave = -1;
  char name[256] = {};
  if (::openpty(&m_master, &slave, name, &raw, nullptr) != 0) return;
  // Only the name is kept. The slave descriptor is closed next, so the slave end is held just by
  // whoever opens the path.
  m_slavePath = name;
  ::close(slave);
  ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

PtyPeer::~PtyPeer() { Close(); }

void PtyPeer::Close() {
  if (m_master >= 0) ::close(m_master);
  // Makes a second call harmless, such as the destructor's after a test has closed this end
  // itself.
  m_master = -1;
}

void PtyPeer::Write(const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::write(m_master, bytes.data() + sent, bytes.size() - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      // Other errors, such as EBADF after Close(), end the call with the remaining bytes unsent.
      return;
    } else {
      pollfd p{m_master, POLLOUT, 0};
      ::poll(&p, 1, 10);
    }
  }
}

std::vector<uint8_t> PtyPeer::Read(size_t count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::vector<uint8_t> bytes;
  while (bytes.size() < count) {
    uint8_t buffer[512];
    // Never asks for more than is missing, so surplus bytes stay in the terminal for the next
    // call. For a count of 600 the reads ask for at most 512 and then 88.
    const size_t want = count - bytes.size() < sizeof buffer ? count - bytes.size() : sizeof buffer;
    const ssize_t n = ::read(m_master, buffer, want);
    if (n > 0) {
      bytes.insert(bytes.end(), buffer, buffer + n);
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The time is checked only after a read brought nothing, so bytes already waiting are returned
    // even with a time-out of zero.
    if (left.count() <= 0) break;
    pollfd p{m_master, POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(left.count()));
    // On a hang-up poll returns at once, so without the pause this loop would spin until the
    // deadline.
    if ((p.revents & POLLHUP) && !(p.revents & POLLIN)) {
      // The tool side is not open (yet, or any more): wait a little and look again.
      ::poll(nullptr, 0, 2);
    }
  }
  return bytes;
}

std::vector<uint8_t> PtyPeer::ReadAll(std::chrono::milliseconds quiet) {
  std::vector<uint8_t> bytes;
  for (;;) {
    // Each byte that arrives starts a new `quiet` period.
    const std::vector<uint8_t> more = Read(1, quiet);
    if (more.empty()) return bytes;
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
}

int OpenDescriptorsOn(const std::string& device) {
  std::error_code error;
  // The links in /proc/self/fd name the resolved file, so a device given through a symbolic link
  // has to be resolved before comparing.
  const std::filesystem::path target = std::filesystem::weakly_canonical(device, error);
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    if (std::filesystem::read_symlink(entry.path(), error) == target) ++count;
  }
  return count;
}

}  // namespace tivane::testing
