// SPDX-License-Identifier: GPL-3.0-or-later
// A request that waits poll for, as an eventfd: a transfer's cancel, which every wait of the
// port polls together with the port, or the end of a session's worker. Once raised it stays
// readable, so that every later wait sees it, until it is cleared.
#pragma once

namespace tivane::link {

class EventSignal {
 public:
  EventSignal();
  ~EventSignal();
  EventSignal(const EventSignal&) = delete;
  EventSignal& operator=(const EventSignal&) = delete;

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
