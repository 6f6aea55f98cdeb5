// SPDX-License-Identifier: GPL-3.0-or-later
// Upload of a full database (60 satellites, 2000 transponders, 4000 programs) to tivane-stb-sim:
// paced at 115200 baud against the protocol's ceiling (every frame, checksum and ACK byte at
// 11,520 bytes/s plus the 1 ms pause after the header and each full block: 43.42 s), unpaced for
// raw speed, and the CPU time the tool spends meanwhile. Repeated, so that the median and the
// spread (largest minus smallest) can be given.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "link/LinkConstants.h"
#include "link/TransferImage.h"
#include "link/TransferSession.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SimProcess.h"

namespace {

using namespace tivane;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Notes the time and the CPU time when the frames start and when they are done.
class TimingReporter : public testing::ScriptedReporter {
 public:
  void SetStatusText(std::string_view text) override {
    if (text == "Begin transfering...") {
      m_start = std::chrono::steady_clock::now();
      m_cpuStart = ProcessCpuSeconds();
    } else if (text == "transfer over") {
      m_end = std::chrono::steady_clock::now();
      m_cpuEnd = ProcessCpuSeconds();
    }
    ScriptedReporter::SetStatusText(text);
  }
  double Seconds() const { return std::chrono::duration<double>(m_end - m_start).count(); }
  double CpuSeconds() const { return m_cpuEnd - m_cpuStart; }

 private:
  std::chrono::steady_clock::time_point m_start{}, m_end{};
  double m_cpuStart = 0, m_cpuEnd = 0;
};

// Bytes on the line for one upload of `bodySize`: each frame's payload and checksum byte and
// its ACK, the header frame included.
double LineBytes(size_t bodySize) {
  const size_t frames = (bodySize + link::kBlockSize - 1) / link::kBlockSize;
  return static_cast<double>(link::kHeaderFrameSize + 2 + bodySize + 2 * frames);
}

// The fastest the protocol allows at `baud`: the line bytes, and the pause after the header
// and after every full block.
double CeilingSeconds(size_t bodySize, int baud) {
  const size_t pauses = 1 + bodySize / link::kBlockSize;
  return LineBytes(bodySize) / (baud / 10.0) + pauses * link::kBlockPauseMs / 1000.0;
}

double Spread(const std::vector<double>& values) {
  if (values.empty()) return 0;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return *high - *low;
}

void UploadFullDatabase(benchmark::State& state, int baud) {
  const ChannelDatabase full = testing::BuildDatabase(60, 2000, 4000);
  const size_t body = link::BuildTransferImage(full).size() - link::kHeaderFrameSize;
  double transferSeconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", std::to_string(baud),
                                              "--boot-delay", "50", "--once"});
    TimingReporter reporter;  // the clock runs from the header frame to the last block
    ChannelDatabase db = full;
    link::TransferSession session(reporter);
    session.Start(link::TransferKind::Upload, link::PortFromDevice(sim.Device()), &db);
    session.WaitUntilIdle();
    if (!session.LastOutcome().result.completed) {
      state.SkipWithError("the upload did not complete");
      return;
    }
    transferSeconds = reporter.Seconds();
    cpuSeconds = reporter.CpuSeconds();
    state.SetIterationTime(transferSeconds);
  }
  state.counters["body_bytes"] = static_cast<double>(body);
  state.counters["payload_bytes_per_s"] = static_cast<double>(body) / transferSeconds;
  state.counters["cpu_percent_of_core"] = 100.0 * cpuSeconds / transferSeconds;
  if (baud > 0) {
    const double ceiling = CeilingSeconds(body, baud);
    state.counters["ceiling_s"] = ceiling;
    state.counters["fraction_of_ceiling"] = ceiling / transferSeconds;
  }
}

void BM_UploadPaced115200(benchmark::State& state) { UploadFullDatabase(state, 115200); }
void BM_UploadUnpaced(benchmark::State& state) { UploadFullDatabase(state, 0); }

BENCHMARK(BM_UploadPaced115200)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("spread", Spread)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_UploadUnpaced)
    ->Iterations(3)
    ->Repetitions(5)
    ->ComputeStatistics("spread", Spread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

