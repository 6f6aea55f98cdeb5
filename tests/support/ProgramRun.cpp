// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/InputBytes.h"
#include "support/TempFolder.h"

namespace tivane::testing {

// Forks a child that sends its stdout and stderr into two files of a temporary folder and then
// becomes the program, while the parent waits for it and reads both files back. Because the output
// goes to files and not pipes, a talkative program never blocks on a full pipe, and the parent can
// wait first and read afterwards.
ProgramOutput RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& environment) {
  TempFolder folder;
  const std::string outPath = folder.File("out");
  const std::string errPath = folder.File("err");
  ProgramOutput result;
  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    for (const auto& [name, value] : environment) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failed redirect ends with 127, the same status as a failed execv below. _exit leaves
    // without running the exit handlers and stdio flushes inherited from the test process.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal, like a failed fork, leaves the status at -1.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  (void)ReadWholeFile(outPath, result.out);
  (void)ReadWholeFile(errPath, result.err);
  return result;
}

}  // namespace tivane::testing
