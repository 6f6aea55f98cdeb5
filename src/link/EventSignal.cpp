// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventSignal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace tivane::link {

// Wraps an eventfd counter: raising adds one, clearing reads it back to zero, and polling sees it
// without consuming it, so one raise reaches every wait on the descriptor.
EventSignal::EventSignal() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (m_fd < 0) throw std::bad_alloc();  // out of descriptors: nothing could wait on it
}

EventSignal::~EventSignal() { ::close(m_fd); }

void EventSignal::Raise() const {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(m_fd, &one, sizeof one);
}

void EventSignal::Clear() const {
  uint64_t count = 0;
  // One read takes the whole count, so repeated raises are forgotten together; with nothing
  // raised, the non-blocking read returns at once.
  [[maybe_unused]] const ssize_t n = ::read(m_fd, &count, sizeof count);
}

bool EventSignal::IsRaised() const {
  pollfd p{m_fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

}  // namespace tivane::link
