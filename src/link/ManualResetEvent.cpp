/*
 * Threads sleep here on one or two flags that stay up until they are cleared. Each wait owns a
 * condition variable and a wake flag, attaches them to its events, and Set marks and notifies the
 * attached waiters. A woken thread then asks the events themselves, so the wake flag means only
 * "look again". Locks nest one way, the event's before the waiter's, which is why WaitUntil asks
 * `ready` without holding the waiter's mutex.
 */
#include "link/ManualResetEvent.h"

#include <algorithm>

namespace tivane::link {

// Registers one waiter with a set of events for the length of a wait.
struct EventWaiter {
  EventWaiter(std::initializer_list<ManualResetEvent*> events) : m_events(events) {
    for (ManualResetEvent* e : m_events) e->Attach(&waiter);
  }
  ~EventWaiter() {
    // Detach needs the mutex that Set holds while walking the list, so after this loop no Set can
    // still reach the waiter on this thread's stack.
    for (ManualResetEvent* e : m_events) e->Detach(&waiter);
  }
  detail::EventWaiterState waiter;

 private:
  std::vector<ManualResetEvent*> m_events;
};

void ManualResetEvent::Set() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_set = true;
  m_setAt = std::chrono::steady_clock::now();
  for (detail::EventWaiterState* w : m_waiters) {
    std::lock_guard<std::mutex> waiterLock(w->mutex);
    w->woken = true;
    w->wake.notify_all();
  }
}

void ManualResetEvent::Reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_set = false;
}

bool ManualResetEvent::IsSet() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_set;
}

std::chrono::steady_clock::time_point ManualResetEvent::SetAt() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_setAt;
}

void ManualResetEvent::Attach(detail::EventWaiterState* waiter) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_waiters.push_back(waiter);
}

void ManualResetEvent::Detach(detail::EventWaiterState* waiter) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
}

namespace {

// Waits on `waiter` until `ready` holds or the deadline passes; `ready` is evaluated with the
// waiter's wake flag cleared first, so that a Set between the check and the wait is not lost.
template <typename Ready>
bool WaitUntil(detail::EventWaiterState& waiter, Ready ready,
               std::optional<std::chrono::microseconds> timeout) {
  // Fixed once, so repeated wakes do not lengthen the wait; without a time-out it is not used.
  const auto deadline =
      std::chrono::steady_clock::now() + timeout.value_or(std::chrono::microseconds(0));
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(waiter.mutex);
      waiter.woken = false;
    }
    if (ready()) return true;
    std::unique_lock<std::mutex> lock(waiter.mutex);
    if (!timeout) {
      waiter.wake.wait(lock, [&] { return waiter.woken; });
    } else if (!waiter.wake.wait_until(lock, deadline, [&] { return waiter.woken; })) {
      // `ready` locks the events, so the waiter's mutex goes first; this last look still counts a
      // Set that came right at the deadline.
      lock.unlock();
      return ready();
    }
  }
}

}  // namespace

bool ManualResetEvent::Wait(std::optional<std::chrono::microseconds> timeout) {
  EventWaiter registration{this};
  return WaitUntil(
      registration.waiter, [this] { return IsSet(); }, timeout);
}

WaitResult WaitForEither(ManualResetEvent& first, ManualResetEvent& second,
                         std::optional<std::chrono::microseconds> timeout) {
  EventWaiter registration{&first, &second};
  WaitResult result = WaitResult::Timeout;
  WaitUntil(
      registration.waiter,
      [&] {
        // Tested first, so it wins even when the second event was set earlier.
        if (first.IsSet()) {
          result = WaitResult::First;
        } else if (second.IsSet()) {
          result = WaitResult::Second;
        } else {
          return false;
        }
        return true;
      },
      timeout);
  return result;
}

}  // namespace tivane::link
