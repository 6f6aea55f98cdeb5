// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LocalTime.h"

namespace tivane {

// Turns a moment, or the present one through SystemClock, into local calendar parts as people
// write them: tm_year 126 gives 2026.
LocalTime ToLocalTime(std::time_t moment) {
  std::tm parts{};
  localtime_r(&moment, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

Clock SystemClock() {
  return [] { return ToLocalTime(std::time(nullptr)); };
}

}  // namespace tivane
