// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one transfer session against tivane-stb-sim and keeps what the person would have seen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "common/InputBytes.h"
#include "link/TransferSession.h"
#include "support/ScriptedReporter.h"
#include "support/SimProcess.h"

namespace tivane::link {

// Time-outs at a twentieth; the simulator unpaced and booting 20 ms after the port opened.
constexpr double kFastScale = 0.05;

inline std::vector<std::string> FastSim(const char* role, std::vector<std::string> faults = {}) {
  std::vector<std::string> args = {"--role", role, "--baud", "0", "--boot-delay", "20", "--once"};
  args.insert(args.end(), faults.begin(), faults.end());
  return args;
}

// Runs `kind` to its end against `sim` and returns how it ended.
inline TransferOutcome RunSession(testing::SimProcess& sim, testing::ScriptedReporter& reporter,
                                  TransferKind kind, ChannelDatabase* database,
                                  double scale = kFastScale) {
  EXPECT_TRUE(sim.Ready()) << sim.Log();
  TransferSession session(reporter, LinkTiming{scale});
  EXPECT_TRUE(session.Start(kind, PortFromDevice(sim.Device()), database));
  session.WaitUntilIdle();
  return session.LastOutcome();
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// What the simulator saved, once it has finished its one transfer and exited.
inline std::vector<uint8_t> SavedBySim(testing::SimProcess& sim) {
  EXPECT_EQ(sim.WaitForExit(std::chrono::seconds(10)), 0) << sim.Log();
  return ReadBytes(sim.SavePath());
}

inline std::string LastStatus(const testing::ScriptedReporter& reporter) {
  const auto texts = reporter.StatusTexts();
  return texts.empty() ? std::string() : texts.back();
}

}  // namespace tivane::link
