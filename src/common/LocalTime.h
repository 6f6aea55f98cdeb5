// SPDX-License-Identifier: GPL-3.0-or-later
// The local time that generated file names carry, from a clock that tests can replace.
#pragma once

#include <ctime>
#include <functional>

namespace tivane {

struct LocalTime {
  int year = 0;   // e.g. 2026
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local time of a moment.
LocalTime ToLocalTime(std::time_t moment);

// Gives the current local time; replaceable so that generated names are predictable in tests.
using Clock = std::function<LocalTime()>;
Clock SystemClock();

}  // namespace tivane
