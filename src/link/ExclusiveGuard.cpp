// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ExclusiveGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tivane::link {
namespace {

constexpr char kOwnerClosed = 'c';
constexpr int kFarDescriptor = 100;  // above whatever the child keeps at 0 and 1

// The child, from fork() to _exit(): only async-signal-safe calls, since the parent may have
// other threads. It keeps the terminal at 0 and the pipe at 1 and nothing else of the parent's.
[[noreturn]] void Guard(int terminal, int word) {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);  // Ctrl-C must not end the guard before its parent
  const int farTerminal = ::fcntl(terminal, F_DUPFD, kFarDescriptor);
  const int farWord = ::fcntl(word, F_DUPFD, kFarDescriptor);
  if (farTerminal < 0 || farWord < 0) ::_exit(1);
  ::dup2(farTerminal, 0);
  ::dup2(farWord, 1);
  ::close_range(2, ~0U, 0);
  char said = 0;
  ssize_t n;
  do {
    n = ::read(1, &said, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1 || said != kOwnerClosed) ::ioctl(0, TIOCNXCL);
  ::_exit(0);
}

}  // namespace

bool ExclusiveGuard::Start(int fd) {
  Stop();
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) Guard(fd, pipeFds[0]);
  ::close(pipeFds[0]);
  if (pid < 0) {
    ::close(pipeFds[1]);
    return false;
  }
  m_pid = pid;
  m_word = pipeFds[1];
  return true;
}

void ExclusiveGuard::Stop() {
  if (m_pid < 0) return;
  [[maybe_unused]] const ssize_t n = ::write(m_word, &kOwnerClosed, 1);
  ::close(m_word);
  while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  m_pid = -1;
  m_word = -1;
}

}  // namespace tivane::link
