// SatcoDX import of a full 4000-record version-110 list, into an empty database and into one
// that already holds the list's satellites and transponders.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdx/SdxFile.h"
#include "support/ScriptedReporter.h"
#include "support/SdxBuilder.h"

namespace {

using tivane::ChannelDatabase;
using tivane::ProgramListKind;

// 4000 programs on 50 satellites with 1500 transponders (about 1.3 MB).
std::string FullList() {
  std::vector<tivane::testing::SdxFields> records;
  for (int i = 0; i < 4000; ++i) {
    tivane::testing::SdxFields f;
    f.version = "110";
    const int tp = i % 1500;
    f.satelliteName = "SAT " + std::to_string(tp % 50);
    f.orbitalPosition = (tp % 50) * 70;
    f.frequencyKhz = 10700000 + (tp / 50) * 9000;
    f.symbolRate = 27500;
    f.nameFirst = "PROG";
    f.nameSecond = std::to_string(i);
    f.serviceType = i % 10 == 9 ? 'R' : 'T';
    f.serviceId = i + 1;
    f.transportStreamId = tp;
    records.push_back(f);
  }
  return tivane::testing::SdxFileText(records, "\r\n");
}

void Import(benchmark::State& state, const std::string& list, const ChannelDatabase& start) {
  tivane::testing::ScriptedReporter reporter;
  for (auto _ : state) {
    state.PauseTiming();
    ChannelDatabase db = start;
    state.ResumeTiming();
    const tivane::SdxFileResult r = tivane::ImportSdxData(db, list, "bench.sdx", reporter);
    if (r.imported != 4000) state.SkipWithError("not every record was imported");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * list.size()));
}

void BM_SdxImportIntoEmptyDatabase(benchmark::State& state) {
  Import(state, FullList(), ChannelDatabase());
}

void BM_SdxImportIntoKnownSatellitesAndTransponders(benchmark::State& state) {
  const std::string list = FullList();
  ChannelDatabase known;
  tivane::testing::ScriptedReporter reporter;
  (void)tivane::ImportSdxData(known, list, "bench.sdx", reporter);
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    while (!known.Programs(kind).empty()) known.Remove(kind, known.Programs(kind).begin());
  }
  Import(state, list, known);
}

}  // namespace

BENCHMARK(BM_SdxImportIntoEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdxImportIntoKnownSatellitesAndTransponders)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
