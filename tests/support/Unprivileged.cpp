// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tivane::testing {

namespace {
// Runs a function in a forked child, which gives up root first if it has it, and hands the
// function's result back as the exit status. This limit ends a hung child through SIGALRM (14),
// which the parent sees as 142.
constexpr unsigned kChildSeconds = 30;
}

int RunUnprivileged(const std::function<int()>& body, const std::vector<gid_t>& groups) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The user id goes last, because setting the groups needs the privileges it gives up. Without
    // root, `groups` is not applied.
    if (::geteuid() == 0 &&
        (::setgroups(groups.size(), groups.data()) != 0 ||
         ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
         ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0)) {
      ::_exit(255);
    }
    ::alarm(kChildSeconds);  // a hung body fails the test instead of holding it up
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  const int code = WEXITSTATUS(status);
  // 255 is reserved for a failed drop, so `body` should return 0 to 254; only the low eight bits
  // reach the parent.
  return code == 255 ? -1 : code;
}

}  // namespace tivane::testing
