/*
 * Checks an event that stays set until it is reset, and a wait on two such events that favours the
 * first. A zero time-out polls and std::nullopt waits without limit. Where a wait must be woken, a
 * helper thread sets the event after a short sleep and is joined before the events are destroyed.
 */
#include "link/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <thread>

namespace tivane::link {
namespace {

using namespace std::chrono_literals;

TEST(ManualResetEvent, StaysSetUntilReset) {
  ManualResetEvent event;
  EXPECT_FALSE(event.IsSet());
  event.Set();
  EXPECT_TRUE(event.Wait(0us));
  EXPECT_TRUE(event.Wait(0us));
  event.Reset();
  EXPECT_FALSE(event.Wait(0us));
}

TEST(ManualResetEvent, WaitTimesOutWhenNobodySetsIt) {
  ManualResetEvent event;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(event.Wait(std::chrono::microseconds(30ms)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST(ManualResetEvent, WaitWithoutTimeOutEndsWhenAnotherThreadSetsIt) {
  ManualResetEvent event;
  std::thread setter([&] {
    std::this_thread::sleep_for(20ms);
    event.Set();
  });
  EXPECT_TRUE(event.Wait(std::nullopt));
  setter.join();
}

TEST(WaitForEither, FirstWinsWhenBothAreSet) {
  ManualResetEvent cancel, data;
  // The second event is set first, so the result shows that argument order decides, not the order
  // of setting.
  data.Set();
  cancel.Set();
  EXPECT_EQ(WaitForEither(cancel, data, 0us), WaitResult::First);
  // Neither is reset by the wait.
  EXPECT_TRUE(cancel.IsSet());
  EXPECT_TRUE(data.IsSet());
}

TEST(WaitForEither, ReportsWhichOneWokeItAndTimesOut) {
  ManualResetEvent cancel, data;
  EXPECT_EQ(WaitForEither(cancel, data, std::chrono::microseconds(10ms)), WaitResult::Timeout);
  std::thread setter([&] {
    std::this_thread::sleep_for(10ms);
    data.Set();
  });
  EXPECT_EQ(WaitForEither(cancel, data, std::nullopt), WaitResult::Second);
  setter.join();
  // The wait left this event set; without the reset the next wait could return Second before the
  // canceller has run.
  data.Reset();
  std::thread canceller([&] {
    std::this_thread::sleep_for(10ms);
    cancel.Set();
  });
  EXPECT_EQ(WaitForEither(cancel, data, std::chrono::microseconds(5s)), WaitResult::First);
  canceller.join();
}

}  // namespace
}  // namespace tivane::link
