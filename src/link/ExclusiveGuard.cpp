// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ExclusiveGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace tivane::link {
namespace {

// A guard child starts with a copy of every descriptor of its parent, other ports' terminals
// included, until it has closed them. A port closed meanwhile would stay open in that child,
// and a receiver would not see the port close before it is opened again. Starting a guard and
// closing a terminal therefore take turns, and a start ends only once its child has let go.
std::mutex& ForkTurn() {
  static std::mutex turn;
  return turn;
}

constexpr char kOwnerClosed = 'c';
constexpr int kFarDescriptor = 100;  // above whatever the child keeps at 0 and 1

// The child, from fork() to _exit(): only async-signal-safe calls, since the parent may have
// other threads. It keeps the terminal at 0 and the pipe at 1 and nothing else of the parent's.
[[noreturn]] void Guard(int terminal, int word, int started) {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);  // Ctrl-C must not end the guard before its parent
  const int farTerminal = ::fcntl(terminal, F_DUPFD, kFarDescriptor);
  const int farWord = ::fcntl(word, F_DUPFD, kFarDescriptor);
  const int farStarted = ::fcntl(started, F_DUPFD, kFarDescriptor);
  if (farTerminal < 0 || farWord < 0 || farStarted < 0) ::_exit(1);
  ::dup2(farTerminal, 0);
  ::dup2(farWord, 1);
  ::dup2(farStarted, 2);
  ::close_range(3, ~0U, 0);
  ::close(2);  // the parent reads the end of this pipe: everything else of its is closed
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
  const std::lock_guard<std::mutex> turn(ForkTurn());
  int pipeFds[2];
  int startedFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  if (::pipe2(startedFds, O_CLOEXEC) != 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return false;
  }
  const pid_t pid = ::fork();
  if (pid == 0) Guard(fd, pipeFds[0], startedFds[1]);
  ::close(pipeFds[0]);
  ::close(startedFds[1]);
  if (pid >= 0) {
    char ignored;
    while (::read(startedFds[0], &ignored, 1) < 0 && errno == EINTR) {
    }
  }
  ::close(startedFds[0]);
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

void ExclusiveGuard::CloseTerminal(int fd) {
  const std::lock_guard<std::mutex> turn(ForkTurn());
  ::close(fd);
}

}  // namespace tivane::link
