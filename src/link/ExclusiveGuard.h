// SPDX-License-Identifier: GPL-3.0-or-later
// Clears a terminal's exclusive flag (TIOCEXCL) when the process that set it dies without
// closing the port (SIGKILL, a crash). The flag belongs to the terminal, not to the process: a
// bridge such as socat or ser2net keeps a pseudo-terminal alive, and with it a flag that would
// refuse every later open by an ordinary user. A small child process watches a pipe from its
// parent; when the pipe ends without the parent's word, it clears the flag and exits.
#pragma once

#include <sys/types.h>

namespace tivane::link {

class ExclusiveGuard {
 public:
  ExclusiveGuard() = default;
  ~ExclusiveGuard() { Stop(); }
  ExclusiveGuard(const ExclusiveGuard&) = delete;
  ExclusiveGuard& operator=(const ExclusiveGuard&) = delete;

  // Starts guarding the terminal open on `fd`; false when no guard could be started.
  bool Start(int fd);
  // The owner clears the flag itself: the guard ends without touching the terminal.
  void Stop();
  // Closes a terminal so that no guard starting at the same time keeps a copy of it open.
  static void CloseTerminal(int fd);

 private:
  pid_t m_pid = -1;
  int m_word = -1;  // the pipe's writing end
};

}  // namespace tivane::link
