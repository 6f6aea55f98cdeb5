// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace tivane::sim {

PortWatch::PortWatch(const std::string& slavePath) {
  m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_fd < 0) return;
  if (::inotify_add_watch(m_fd, slavePath.c_str(), IN_OPEN | IN_CLOSE) < 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

PortWatch::~PortWatch() {
  if (m_fd >= 0) ::close(m_fd);
}

void PortWatch::TakeEvents() {
  if (m_fd < 0) return;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_OPEN) ++m_opens;
      // A tool may hold the port open more than once: open, open, close leaves m_opens at 1 and
      // m_left false, and only the next close sets it. A later open does not clear the flag.
      if ((event->mask & IN_CLOSE) && m_opens > 0 && --m_opens == 0) m_left = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

void PortWatch::StartSession() {
  // Draining first makes closes still queued from the earlier session raise the flag before it is
  // cleared. m_opens is kept, since the new session's open may already be among them.
  TakeEvents();
  m_left = false;
}

bool PortWatch::ToolLeft() {
  TakeEvents();
  return m_left;
}

}  // namespace tivane::sim
