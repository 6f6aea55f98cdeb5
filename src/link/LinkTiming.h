// SPDX-License-Identifier: GPL-3.0-or-later
// Scales every protocol time-out and pause, so that tests can run seconds of protocol quickly.
#pragma once

#include <chrono>
#include <optional>

namespace tivane::link {

struct LinkTiming {
  LinkTiming(double s = 1.0) : scale(s) {}  // NOLINT: a scale reads as a timing

  double scale = 1.0;  // 1.0 is the real protocol; 0.01 makes 7000 ms into 70 ms
  // Bounds the waits the protocol leaves without a time-out (the greetings, the handshake
  // answer, the software type's and the upgrade header's ACK), for a cable pulled from an
  // adapter that stays plugged in; none keeps the protocol as it is. Not scaled.
  std::optional<std::chrono::milliseconds> silenceLimit;

  std::chrono::microseconds Of(int milliseconds) const {
    return std::chrono::microseconds(static_cast<long long>(milliseconds * 1000.0 * scale));
  }
};

}  // namespace tivane::link
