// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ThreadTiming.h"

#include <sys/prctl.h>

namespace tivane::link {

void UsePreciseTimersOnThisThread() {
  // Not 0, which the kernel takes as a request for the thread's default slack.
  constexpr unsigned long kSlackNanoseconds = 1;
  ::prctl(PR_SET_TIMERSLACK, kSlackNanoseconds, 0, 0, 0);
}

}  // namespace tivane::link
