// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli upload to eight receivers at once against the same upload to one, paced at 115200
// baud: the bench with a USB hub should take no longer than a single receiver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "files/DbmSave.h"
#include "support/DatabaseBuilder.h"
#include "support/ProgramRun.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace tivane;
using Clock = std::chrono::steady_clock;

// Seconds one `tivane-cli upload` to `receivers` paced simulators takes, start to exit.
double UploadSeconds(const std::string& file, int receivers) {
  std::vector<std::unique_ptr<testing::SimProcess>> sims;
  std::vector<std::string> args = {"upload", file};
  for (int i = 0; i < receivers; ++i) {
    sims.push_back(std::make_unique<testing::SimProcess>(
        TIVANE_SIM_PATH, std::vector<std::string>{"--role", "upload", "--boot-delay", "50"}));
    args.insert(args.end(), {"--port", sims.back()->Device()});
  }
  const auto start = Clock::now();
  const testing::ProgramOutput run = testing::RunProgram(TIVANE_CLI_PATH, args);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return run.status == 0 ? seconds : -1;
}

void EightReceiversAgainstOne(benchmark::State& state) {
  testing::TempFolder folder;
  const std::string file = folder.File("bench.DBM");
  ChannelDatabase db = testing::BuildDatabase(10, 500, 1000);
  if (!SaveDbmFile(file, db, nullptr).written) {
    state.SkipWithError("cannot write the list");
    return;
  }
  double one = 0;
  double eight = 0;
  for (auto _ : state) {
    one = UploadSeconds(file, 1);
    eight = UploadSeconds(file, 8);
    if (one < 0 || eight < 0) {
      state.SkipWithError("an upload failed");
      return;
    }
    state.SetIterationTime(eight);
  }
  state.counters["one_receiver_s"] = one;
  state.counters["eight_receivers_s"] = eight;
  state.counters["eight_to_one"] = eight / one;
}

BENCHMARK(EightReceiversAgainstOne)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

