// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's options, through the program itself: what it accepts, what it refuses and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace tivane::testing {
namespace {

TEST(SimOptions, RefusesWhatItCannotPlayAndSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* saying;  // in stderr
  };
  // A link in a folder that does not exist: options that parse make the simulator stop at the
  // link with status 1 instead of waiting for a tool.
  const std::string nowhere = "/nonexistent/folder/tty";
  const Case cases[] = {
      {{"--role", "sideways"}, 2, "unknown role: sideways"},
      {{"--baud", "fast"}, 2, "bad number: fast"},
      {{"--baud", "-5"}, 2, "bad number: -5"},
      {{"--boot-delay", "100000001"}, 2, "bad number: 100000001"},
      {{"--frobnicate"}, 2, "unknown option or missing value: --frobnicate"},
      {{"--once", "--link"}, 2, "unknown option or missing value: --link"},
      {{"stray"}, 2, "unexpected argument: stray"},
      // The tool's first read of the upload greeting waits for 4 bytes without a time-out.
      {{"--noise", "1"}, 2, "--noise 1 leaves fewer than the 4 boot bytes"},
      {{"--noise", "0", "--role", "upload"}, 2, "--noise 0 leaves fewer"},
      {{"--noise", "2", "--link", nowhere}, 1, "symlink"},
      {{"--role", "upgrade", "--noise", "0", "--link", nowhere}, 1, "symlink"},
      {{"--role=download", "--baud=0", "--once", "--link", nowhere}, 1, "symlink"},
  };
  for (const Case& c : cases) {
    const ProgramOutput run = RunProgram(TIVANE_SIM_PATH, c.args);
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    EXPECT_EQ(run.status, c.status) << joined << run.err;
    EXPECT_NE(run.err.find(c.saying), std::string::npos) << joined << run.err;
  }
}

TEST(SimOptions, HelpPrintsTheUsage) {
  for (const char* help : {"--help", "-h"}) {
    const ProgramOutput run = RunProgram(TIVANE_SIM_PATH, {"--baud", "0", help});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: tivane-stb-sim [OPTIONS]\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--corrupt-times K"), std::string::npos);
  }
}

}  // namespace
}  // namespace tivane::testing
