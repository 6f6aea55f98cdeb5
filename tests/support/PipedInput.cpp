// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PipedInput.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace tivane::testing {

PipedStandardInput::PipedStandardInput(std::string bytes) : m_saved(dup(STDIN_FILENO)) {
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return;
  dup2(fds[0], STDIN_FILENO);
  close(fds[0]);
  m_writer = std::thread([fd = fds[1], bytes = std::move(bytes)] {
    // A reader that stops early makes the write fail instead of ending the test program.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    for (size_t at = 0; at < bytes.size();) {
      const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    close(fd);
  });
}

PipedStandardInput::~PipedStandardInput() {
  // The reader may have stopped early: closing its end ends a blocked write.
  dup2(m_saved, STDIN_FILENO);
  close(m_saved);
  if (m_writer.joinable()) m_writer.join();
}

}  // namespace tivane::testing
