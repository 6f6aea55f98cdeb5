// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting on conditions in GUI tests: the event loop keeps running while the test waits.
#pragma once

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace tivane::testing {

// Processes events until `done` holds or `timeout` has passed; returns whether `done` held.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace tivane::testing
