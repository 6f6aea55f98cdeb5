// SPDX-License-Identifier: GPL-3.0-or-later
// SatcoDX import in the core: version-110 lists of 40, 400 and 4000 records (1x, 10x, 100x) with
// half as many transponders (2000 at most, the limit) on 60 satellites, into an empty database
// and into one that holds the list's satellites and transponders, against a scan of the same
// bytes for record markers; and the peak memory of `tivane-cli info` on a 60 MB list (the largest
// list read is 64 MiB).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ChildPeak.h"
#include "Repeated.h"
#include "formats/sdx/SdxFile.h"
#include "formats/sdx/SdxRecord.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"
#include "support/TempFolder.h"

namespace {

using tivane::ChannelDatabase;
using tivane::ProgramListKind;
using tivane::bench::Repeated;
using tivane::bench::RepeatedPaired;
using tivane::bench::TimePaired;
using tivane::testing::SdxFields;

// `records` programs on 60 satellites, two on each transponder; with `pids` false no record
// carries PIDs (real lists often do not), so every one is skipped.
std::vector<SdxFields> ListRecords(int records, bool pids = true) {
  std::vector<SdxFields> list;
  const int transponders = std::max(1, records / 2);
  for (int i = 0; i < records; ++i) {
    SdxFields f;
    f.version = "110";
    const int tp = i % transponders;
    f.satelliteName = "SAT " + std::to_string(tp % 60);
    f.orbitalPosition = (tp % 60) * 50;
    f.frequencyKhz = 10700000 + (tp / 60) * 9000;
    f.symbolRate = 27500;
    f.nameFirst = "PROG";
    f.nameSecond = std::to_string(i);
    f.serviceType = i % 10 == 9 ? 'R' : 'T';
    f.serviceId = i + 1;
    f.transportStreamId = tp;
    if (!pids) f.videoPid = f.audioPid = f.pcrPid = -1;
    list.push_back(f);
  }
  return list;
}

std::string ListText(int records) {
  return tivane::testing::SdxFileText(ListRecords(records), "\r\n");
}

// How many record markers the text holds: the least any reader of the list has to do.
int CountMarkers(std::string_view text) {
  int markers = 0;
  for (size_t at = text.find(tivane::kSdxMarker); at != std::string_view::npos;
       at = text.find(tivane::kSdxMarker, at + tivane::kSdxMarker.size())) {
    ++markers;
  }
  return markers;
}

void Import(benchmark::State& state, const std::string& list, const ChannelDatabase& start) {
  const int records = static_cast<int>(state.range(0));
  tivane::testing::ScriptedReporter reporter;
  std::optional<ChannelDatabase> db;
  int imported = 0;
  const double seconds = TimePaired(
      state,
      [&] {
        db.emplace(start);
        reporter.Clear();
      },
      [&] { imported = tivane::ImportSdxData(*db, list, "bench.sdx", reporter).imported; },
      [&] { benchmark::DoNotOptimize(CountMarkers(list)); });
  if (imported != records) state.SkipWithError("not every record was imported");
  const double rounds = static_cast<double>(state.iterations());
  state.counters["MB_per_s"] = static_cast<double>(list.size()) * rounds / seconds / 1e6;
  state.counters["us_per_record"] = seconds / rounds / records * 1e6;
}

void BM_SdxImportIntoEmptyDatabase(benchmark::State& state) {
  Import(state, ListText(static_cast<int>(state.range(0))), ChannelDatabase());
}

void BM_SdxImportIntoKnownSatellitesAndTransponders(benchmark::State& state) {
  const std::string list = ListText(static_cast<int>(state.range(0)));
  ChannelDatabase known;
  tivane::testing::ScriptedReporter reporter;
  (void)tivane::ImportSdxData(known, list, "bench.sdx", reporter);
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    while (!known.Programs(kind).empty()) known.Remove(kind, known.Programs(kind).begin());
  }
  Import(state, list, known);
}

// Runs `tivane-cli info PATH` to its end and gives its own peak resident memory in MB (-1: it
// failed).
double CliInfoPeakMb(const tivane::testing::TempFolder& folder, const std::string& path) {
  const tivane::bench::ChildRun run =
      tivane::bench::RunMeasured({TIVANE_CLI_PATH, "info", path}, folder.File("info.out"));
  return run.succeeded ? run.peakMb : -1;
}

// A list of about `megabytes` MB: every record usable (the program limit ends the reading) or
// none (the whole file is read). Written block by block: a child's peak memory counts what its
// parent held when it was started.
std::string WriteLongList(const tivane::testing::TempFolder& folder, int megabytes, bool pids) {
  const std::string block = tivane::testing::SdxFileText(ListRecords(4000, pids), "\r\n");
  const std::string path = folder.File(pids ? "usable.sdx" : "skipped.sdx");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return path;
  for (size_t written = 0; written < static_cast<size_t>(megabytes) * 1000000;
       written += block.size()) {
    std::fwrite(block.data(), 1, block.size(), file);
  }
  std::fclose(file);
  return path;
}

// Arg 1: every record usable; 0: every record skipped. Baseline: the same command on a list of
// one record (what the program needs whatever it reads).
void BM_CliInfoPeakMemoryOf60MbList(benchmark::State& state) {
  const bool pids = state.range(0) == 1;
  tivane::testing::TempFolder folder;
  const std::string path = WriteLongList(folder, 60, pids);
  const std::string small =
      folder.Write("one.sdx", tivane::testing::SdxFileText(ListRecords(1), "\r\n"));
  double peak = 0;
  for (auto _ : state) peak = CliInfoPeakMb(folder, path);
  const double floor = CliInfoPeakMb(folder, small);
  state.counters["peak_MB"] = peak;
  state.counters["baseline_peak_MB"] = floor;
  state.counters["ratio"] = floor > 0 ? peak / floor : 0;
  if (peak < 0 || floor < 0) state.SkipWithError("tivane-cli could not be run");
}

}  // namespace

BENCHMARK(BM_SdxImportIntoEmptyDatabase)->Arg(40)->Arg(400)->Arg(4000)->Apply(RepeatedPaired);
BENCHMARK(BM_SdxImportIntoKnownSatellitesAndTransponders)
    ->Arg(40)
    ->Arg(400)
    ->Arg(4000)
    ->Apply(RepeatedPaired);
BENCHMARK(BM_CliInfoPeakMemoryOf60MbList)->Arg(1)->Arg(0)->Iterations(1)->Apply(Repeated);
