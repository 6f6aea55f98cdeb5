// A manual-reset event (stays set until reset) and a wait on two of them where the first wins.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace tivane::link {

namespace detail {
// One thread waiting on one or more events.
struct EventWaiterState {
  std::mutex mutex;
  std::condition_variable wake;
  bool woken = false;
};
}  // namespace detail

class ManualResetEvent {
 public:
  ManualResetEvent() = default;
  ManualResetEvent(const ManualResetEvent&) = delete;
  ManualResetEvent& operator=(const ManualResetEvent&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  // When Set was last called.
  std::chrono::steady_clock::time_point SetAt() const;
  // Waits until the event is set or the time-out (none: forever) has passed; true when set.
  bool Wait(std::optional<std::chrono::microseconds> timeout);

 private:
  friend struct EventWaiter;
  void Attach(detail::EventWaiterState* waiter);
  void Detach(detail::EventWaiterState* waiter);

  mutable std::mutex m_mutex;
  bool m_set = false;
  std::chrono::steady_clock::time_point m_setAt{};
  std::vector<detail::EventWaiterState*> m_waiters;
};

enum class WaitResult { First, Second, Timeout };

// Waits until either event is set or the time-out (none: forever) has passed. When both are set
// the first one is reported. Neither event is reset.
WaitResult WaitForEither(ManualResetEvent& first, ManualResetEvent& second,
                         std::optional<std::chrono::microseconds> timeout);

}  // namespace tivane::link
