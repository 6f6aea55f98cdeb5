// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer's cancel request: an eventfd that every wait of the port polls together with the
// port. Raising it once makes every later wait fail at once until it is cleared for the next
// transfer.
#pragma once

namespace tivane::link {

class CancelSignal {
 public:
  CancelSignal();
  ~CancelSignal();
  CancelSignal(const CancelSignal&) = delete;
  CancelSignal& operator=(const CancelSignal&) = delete;

  // Only write(2): safe from any thread and from a signal handler.
  void Raise() const;
  // Forgets an earlier request; only while no wait uses the signal.
  void Clear() const;
  bool IsRaised() const;
  // Readable while raised.
  int Descriptor() const { return m_fd; }

 private:
  int m_fd = -1;
};

}  // namespace tivane::link
