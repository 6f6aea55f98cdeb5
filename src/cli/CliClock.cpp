// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliClock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tivane::cli {

// Picks the clock once: a fixed moment when the environment variable holds a whole, non-negative
// decimal number, otherwise the system clock.
Clock CliClock(std::FILE* err) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return SystemClock();
  char* end = nullptr;
  errno = 0;
  const long long seconds = std::strtoll(epoch, &end, 10);
  // errno reports a number out of range, and a character left at `end` reports trailing text, as
  // in "12x".
  if (errno != 0 || *end != '\0' || seconds < 0) {
    std::fprintf(err,
                 "tivane-cli: SOURCE_DATE_EPOCH '%s' is not a number of seconds; using the clock\n",
                 epoch);
    return SystemClock();
  }
  const auto moment = static_cast<std::time_t>(seconds);
  // Captures the moment by value, since the returned clock outlives this call.
  return [moment] {
    std::tm parts{};
    gmtime_r(&moment, &parts);
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour,        parts.tm_min,     parts.tm_sec};
  };
}

}  // namespace tivane::cli
