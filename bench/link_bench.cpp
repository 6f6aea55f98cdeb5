// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers of a full database to and from tivane-stb-sim, paced at 115200 baud, against the
// protocol's ceiling (every frame, checksum and ACK byte at 11,520 bytes/s, plus the 1 ms pause
// after the header and each full block on upload), and against that ceiling plus one
// pseudo-terminal round trip per frame, the round trip timed in the same run. Two databases:
// 60/2000/4000 (the largest a DBM file holds, ceiling 43.42 s) and 254/3000/4000 (46.91 s). The
// CPU time the tool spends meanwhile is given as a share of one core. Unpaced for raw speed.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/AtomicFile.h"
#include "link/LinkConstants.h"
#include "link/TransferImage.h"
#include "link/TransferSession.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace tivane;
using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Notes the time and the CPU time between two status texts: the frames of a transfer.
class TimingReporter : public testing::ScriptedReporter {
 public:
  TimingReporter(std::string_view from, std::string_view to) : m_from(from), m_to(to) {}
  void SetStatusText(std::string_view text) override {
    if (text == m_from) {
      m_start = Clock::now();
      m_cpuStart = ProcessCpuSeconds();
    } else if (text == m_to) {
      m_end = Clock::now();
      m_cpuEnd = ProcessCpuSeconds();
    }
    ScriptedReporter::SetStatusText(text);
  }
  double Seconds() const { return std::chrono::duration<double>(m_end - m_start).count(); }
  double CpuSeconds() const { return m_cpuEnd - m_cpuStart; }

 private:
  std::string_view m_from, m_to;
  Clock::time_point m_start{}, m_end{};
  double m_cpuStart = 0, m_cpuEnd = 0;
};

size_t Frames(size_t bodySize) { return 1 + link::BlockCount(bodySize); }

// Bytes on the line for the header and the blocks of `bodySize`: each frame's payload and
// checksum byte and its ACK.
double LineBytes(size_t bodySize) {
  return static_cast<double>(link::kHeaderFrameSize + bodySize + 2 * Frames(bodySize));
}

// The fastest the upload's frames can go at `baud`: the line bytes, and the pause after the
// header and after every full block.
double UploadCeilingSeconds(size_t bodySize, int baud) {
  const size_t pauses = 1 + bodySize / link::kBlockSize;
  return LineBytes(bodySize) / (baud / 10.0) + pauses * link::kBlockPauseMs / 1000.0;
}

// The download's from the version on: the 4 version bytes and their ACK, then the frames.
double DownloadCeilingSeconds(size_t bodySize, int baud) {
  return (link::kVersionAnswerSize + 1 + LineBytes(bodySize)) / (baud / 10.0);
}

// One byte there and back over a pseudo-terminal to another process, as the simulator is: the
// least a frame's acknowledgement costs beyond the line rate.
double PtyRoundTripSeconds() {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 0;
  termios raw{};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  constexpr int kTrips = 2000;
  const pid_t echo = ::fork();
  if (echo == 0) {
    uint8_t byte;
    for (int i = 0; i < kTrips; ++i) {
      if (::read(master, &byte, 1) != 1 || ::write(master, &byte, 1) != 1) break;
    }
    ::_exit(0);
  }
  const auto start = Clock::now();
  uint8_t byte = 0xAA;
  for (int i = 0; i < kTrips; ++i) {
    if (::write(slave, &byte, 1) != 1 || ::read(slave, &byte, 1) != 1) break;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / kTrips;
  ::waitpid(echo, nullptr, 0);
  ::close(master);
  ::close(slave);
  return seconds;
}

double Spread(const std::vector<double>& values) {
  if (values.empty()) return 0;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return *high - *low;
}

ChannelDatabase DatabaseOf(int satellites) {
  return testing::BuildDatabase(satellites, satellites > 60 ? 3000 : 2000, 4000);
}

void Upload(benchmark::State& state, int baud) {
  const ChannelDatabase full = DatabaseOf(static_cast<int>(state.range(0)));
  const size_t body = link::BuildTransferImage(full).size() - link::kHeaderFrameSize;
  double transferSeconds = 0, cpuSeconds = 0, roundTrip = 0;
  for (auto _ : state) {
    roundTrip = PtyRoundTripSeconds();  // the floor, timed in the same run
    testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "upload", "--baud", std::to_string(baud),
                                              "--boot-delay", "50", "--once"});
    TimingReporter reporter("Begin transfering...", "transfer over");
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
    const double ceiling = UploadCeilingSeconds(body, baud);
    const double withTrips = ceiling + Frames(body) * roundTrip;
    state.counters["ceiling_s"] = ceiling;
    state.counters["fraction_of_ceiling"] = ceiling / transferSeconds;
    state.counters["round_trip_ms"] = roundTrip * 1000;
    state.counters["ceiling_with_round_trips_s"] = withTrips;
    state.counters["fraction_of_ceiling_with_round_trips"] = withTrips / transferSeconds;
  }
}

void Download(benchmark::State& state, int baud) {
  const ChannelDatabase full = DatabaseOf(static_cast<int>(state.range(0)));
  const std::vector<uint8_t> image = link::BuildTransferImage(full);
  const size_t body = image.size() - link::kHeaderFrameSize;
  testing::TempFolder folder;
  const std::string served = folder.File("served.bin");
  if (!WriteFileAtomically(served, image.data(), image.size(), nullptr)) {
    state.SkipWithError("cannot write the served image");
    return;
  }
  double transferSeconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    testing::SimProcess sim(TIVANE_SIM_PATH, {"--role", "download", "--baud", std::to_string(baud),
                                              "--image", served, "--once"});
    TimingReporter reporter("transfering version", "Transfer over");
    ChannelDatabase db;
    link::TransferSession session(reporter);
    session.Start(link::TransferKind::Download, link::PortFromDevice(sim.Device()), &db);
    session.WaitUntilIdle();
    if (!session.LastOutcome().result.completed) {
      state.SkipWithError("the download did not complete");
      return;
    }
    transferSeconds = reporter.Seconds();
    cpuSeconds = reporter.CpuSeconds();
    state.SetIterationTime(transferSeconds);
  }
  state.counters["body_bytes"] = static_cast<double>(body);
  state.counters["cpu_percent_of_core"] = 100.0 * cpuSeconds / transferSeconds;
  if (baud > 0) {
    const double ceiling = DownloadCeilingSeconds(body, baud);
    state.counters["ceiling_s"] = ceiling;
    state.counters["fraction_of_ceiling"] = ceiling / transferSeconds;
  }
}

void BM_UploadPaced115200(benchmark::State& state) { Upload(state, 115200); }
void BM_UploadUnpaced(benchmark::State& state) { Upload(state, 0); }
void BM_DownloadPaced115200(benchmark::State& state) { Download(state, 115200); }

// The argument is the number of satellites: 60 (60/2000/4000) or 254 (254/3000/4000).
BENCHMARK(BM_UploadPaced115200)
    ->Arg(60)
    ->Arg(254)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("spread", Spread)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_DownloadPaced115200)
    ->Arg(254)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("spread", Spread)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_UploadUnpaced)
    ->Arg(60)
    ->Iterations(3)
    ->Repetitions(5)
    ->ComputeStatistics("spread", Spread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
