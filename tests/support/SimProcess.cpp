// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace tivane::testing {

// Starts the simulator in a child process and waits up to ten seconds for its terminal link to
// appear; if it does not, Ready() stays false. A positive m_pid means a child that still has to be
// reaped, and the destructor and Restart signal only then. The folder is a member, so it is
// removed after the destructor has stopped the process.
SimProcess::SimProcess(const std::string& simPath, std::vector<std::string> args, LogTo logTo) {
  m_link = m_folder.File("tty");
  m_save = m_folder.File("received.bin");
  // simPath goes first because it serves as argv[0] and as the path for execv.
  args.insert(args.begin(), {simPath, "--link", m_link, "--save", m_save});
  const std::string log = m_folder.File("sim.log");
  int pipeEnds[2] = {-1, -1};
  // Both ends close on exec, but the dup2 copy on stderr does not inherit that flag and stays open
  // in the simulator.
  if (logTo == LogTo::UnreadPipe && ::pipe2(pipeEnds, O_CLOEXEC) == 0) m_unreadPipe = pipeEnds[0];
  m_pid = ::fork();
  if (m_pid == 0) {
    const int null = ::open("/dev/null", O_RDONLY);
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(logTo == LogTo::UnreadPipe ? pipeEnds[1] : out, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  struct stat st {};
  while (std::chrono::steady_clock::now() < deadline) {
    // lstat looks at the link itself, so its target need not be reachable.
    if (::lstat(m_link.c_str(), &st) == 0) {
      m_ready = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

SimProcess::~SimProcess() {
  if (m_pid > 0) {
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
  }
  // Closed only after the process has ended. Closing earlier would make its log writes fail with
  // SIGPIPE or EPIPE instead of blocking on a full pipe.
  if (m_unreadPipe >= 0) ::close(m_unreadPipe);
}

std::string SimProcess::Log() const {
  // The file holds stdout in both modes, but stderr only with LogTo::File.
  std::ifstream in(m_folder.File("sim.log"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void SimProcess::Restart() const {
  if (m_pid > 0) ::kill(m_pid, SIGUSR1);
}

int SimProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (m_pid > 0) {
    int status = 0;
    const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
    if (done == m_pid) {
      // The child is reaped, so its pid may be reused and must not be signalled again. A later
      // call returns -1 at once.
      m_pid = -1;
      // An end by signal is reported as in a shell: SIGKILL (9) gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

}  // namespace tivane::testing
