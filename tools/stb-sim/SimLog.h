// SPDX-License-Identifier: GPL-3.0-or-later
// One line per step on stderr, stamped with the seconds since the simulator started. The lines
// leave through a bounded queue on a thread of their own, so that a pipe nobody reads never
// holds up the receiver: lines that find the queue full are dropped and counted.
#pragma once

#include <chrono>

namespace tivane::sim {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Waits up to `limit` for the queued lines to be written (before the simulator exits).
void FlushLog(std::chrono::milliseconds limit);

}  // namespace tivane::sim
