// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's log never holds up the receiver, even when nobody reads it.
#include <gtest/gtest.h>

#include "link/TransferSession.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SimProcess.h"

namespace tivane::testing {
namespace {

TEST(SimLog, AFullPipeThatNobodyReadsDoesNotStopTheReceiver) {
  // About 1900 frames, a log line each: far more than the 64 KiB a pipe holds.
  SimProcess sim(TIVANE_SIM_PATH,
                 {"--role", "upload", "--baud", "0", "--boot-delay", "20", "--once"},
                 SimProcess::LogTo::UnreadPipe);
  ASSERT_TRUE(sim.Ready());
  ScriptedReporter reporter;
  ChannelDatabase db = BuildDatabase(60, 2000, 4000);
  link::TransferSession session(reporter, link::LinkTiming{0.05});
  ASSERT_TRUE(session.Start(link::TransferKind::Upload, link::PortFromDevice(sim.Device()), &db));
  session.WaitUntilIdle();
  EXPECT_TRUE(session.LastOutcome().result.completed);
  EXPECT_EQ(sim.WaitForExit(std::chrono::seconds(10)), 0);
}

}  // namespace
}  // namespace tivane::testing
