// SPDX-License-Identifier: GPL-3.0-or-later
// Scales every protocol time-out and pause, so that tests can run seconds of protocol quickly.
#pragma once

#include <chrono>

namespace tivane::link {

struct LinkTiming {
  double scale = 1.0;  // 1.0 is the real protocol; 0.01 makes 7000 ms into 70 ms

  std::chrono::microseconds Of(int milliseconds) const {
    return std::chrono::microseconds(static_cast<long long>(milliseconds * 1000.0 * scale));
  }
};

}  // namespace tivane::link
