// Loading and saving a full DBM file (254 satellites, 3000 transponders, 4000 programs) against
// plain read and write of the same 785,258 bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "support/DbmBuilder.h"
#include "support/TempFolder.h"

namespace {

using tivane::testing::TempFolder;

struct Fixture {
  TempFolder folder;
  std::string path;
  std::vector<uint8_t> bytes;

  Fixture() : bytes(tivane::testing::BuildFullDbm()) {
    path = folder.File("full.DBM");
    if (!tivane::WriteFileAtomically(path, bytes.data(), bytes.size())) std::abort();
  }
};

Fixture& Full() {
  static Fixture fixture;
  return fixture;
}

void BM_PlainRead(benchmark::State& state) {
  Fixture& f = Full();
  std::vector<uint8_t> buffer(f.bytes.size());
  for (auto _ : state) {
    const int fd = open(f.path.c_str(), O_RDONLY);
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    close(fd);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_PlainRead);

void PlainWrite(benchmark::State& state, bool sync) {
  Fixture& f = Full();
  const std::string out = f.folder.File("plain.DBM");
  for (auto _ : state) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const ssize_t n = write(fd, f.bytes.data(), f.bytes.size());
    if (sync) fsync(fd);
    close(fd);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
void BM_PlainWrite(benchmark::State& state) { PlainWrite(state, false); }
void BM_PlainWriteAndFsync(benchmark::State& state) { PlainWrite(state, true); }
BENCHMARK(BM_PlainWrite);
BENCHMARK(BM_PlainWriteAndFsync);

void Load(benchmark::State& state, bool log) {
  Fixture& f = Full();
  tivane::DbmLoadOptions options;
  if (log) options.logFolder = f.folder.Path();
  for (auto _ : state) {
    tivane::ChannelDatabase db;
    std::optional<tivane::DbmTemplate> t;
    const tivane::DbmLoadResult r =
        tivane::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t, options);
    if (!r.Loaded() || db.TvCount() + db.RadioCount() != 4000) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(db);
  }
}
void BM_LoadDbm(benchmark::State& state) { Load(state, false); }
void BM_LoadDbmWithImportLog(benchmark::State& state) { Load(state, true); }
BENCHMARK(BM_LoadDbm);
BENCHMARK(BM_LoadDbmWithImportLog);

// The whole Save: normalise, regroup, rewrite the slot tables, atomic replace (with fsync).
void BM_SaveDbm(benchmark::State& state) {
  Fixture& f = Full();
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  if (!tivane::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t).Loaded()) std::abort();
  const std::string out = f.folder.File("saved.DBM");
  for (auto _ : state) {
    const tivane::DbmSaveResult r = tivane::SaveDbmFile(out, db, &*t);
    if (!r.written) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_SaveDbm);

// The save without the disk: normalise, regroup and rewrite the slot tables in memory.
void BM_SaveDbmInMemory(benchmark::State& state) {
  Fixture& f = Full();
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  if (!tivane::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t).Loaded()) std::abort();
  for (auto _ : state) {
    tivane::PrepareForDbmSave(db);
    tivane::WriteSlotTables(db, *t, nullptr);
    benchmark::DoNotOptimize(t->Bytes().data());
  }
}
BENCHMARK(BM_SaveDbmInMemory);

}  // namespace

BENCHMARK_MAIN();
