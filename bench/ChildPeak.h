// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program to its end and reads its own peak resident memory. A child's rusage or VmHWM
// read after it ended says little: a spawned child takes over the high-water mark of the process
// that started it. So the child is traced and its VmHWM is read from /proc when it is about to
// exit, which counts only the memory the program itself touched after exec.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace tivane::bench {

struct ChildRun {
  bool succeeded = false;  // started, and exited with status 0
  double peakMb = 0;       // VmHWM when it was about to exit, in MB (1,000,000 bytes)
  double seconds = 0;      // from start to end, wall clock
};

namespace child_peak {

// VmHWM of `pid` in kB, from /proc; 0 when it cannot be read.
inline long HighWaterKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace child_peak

// Runs `argv` (argv[0] a path) with its standard output and error going to `output`.
inline ChildRun RunMeasured(const std::vector<std::string>& argv, const std::string& output) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    if (!std::freopen(output.c_str(), "w", stdout) || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
      _exit(126);
    }
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  bool optionsSet = false;
  while (waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (!WIFSTOPPED(status)) continue;
    int forward = 0;
    if (!optionsSet) {  // the stop at exec
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
      optionsSet = true;
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      run.peakMb = static_cast<double>(child_peak::HighWaterKb(pid)) * 1024 / 1e6;
    } else {
      forward = WSTOPSIG(status);  // a signal of its own: delivered as it came
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(forward)));
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace tivane::bench
