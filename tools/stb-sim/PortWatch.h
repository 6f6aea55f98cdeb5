// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the opens and closes of the tool's end of the line, so that a tool that closes the
// port and opens it again at once (an upload right after a backup) is still seen leaving: the
// master's hang-up lasts only until the reopen and is easily missed on a loaded machine.
#pragma once

#include <string>

namespace tivane::sim {

class PortWatch {
 public:
  // Watches `slavePath`; without inotify the watch stays silent and only hang-ups count.
  explicit PortWatch(const std::string& slavePath);
  ~PortWatch();
  PortWatch(const PortWatch&) = delete;
  PortWatch& operator=(const PortWatch&) = delete;

  // The descriptor to poll for readability, or -1.
  int Fd() const { return m_fd; }
  // A new session begins: closes seen so far belong to the one before.
  void StartSession();
  // Reads the pending events; true when every open of the port was closed since the session
  // began.
  bool ToolLeft();

 private:
  void TakeEvents();

  int m_fd = -1;
  int m_opens = 0;
  bool m_left = false;
};

}  // namespace tivane::sim
