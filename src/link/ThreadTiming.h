// SPDX-License-Identifier: GPL-3.0-or-later
// Precise sleeps for the calling thread: its timed waits end when due instead of up to 50 us
// later (the system's default timer slack), which adds up over thousands of 1 ms pauses.
#pragma once

namespace tivane::link {

void UsePreciseTimersOnThisThread();

}  // namespace tivane::link
