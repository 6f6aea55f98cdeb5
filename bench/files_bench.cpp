// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a full DBM file (254 satellites, 3000 transponders, 4000 programs), each
// against plain reads and writes of the same 785,258 bytes in the same run, and
// `tivane-cli convert` of that file against `cp`, and `tivane-cli diff` against `cmp -l`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Repeated.h"
#include "common/AtomicFile.h"
#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "support/DbmBuilder.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

using tivane::bench::RepeatedPaired;
using tivane::bench::TimePaired;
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

void PlainRead(const Fixture& f, std::vector<uint8_t>& buffer) {
  const int fd = open(f.path.c_str(), O_RDONLY);
  benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
  close(fd);
}

// Written as a save writes: a new file, synced to the disk.
void PlainWriteAndFsync(const Fixture& f, const std::string& out) {
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  benchmark::DoNotOptimize(write(fd, f.bytes.data(), f.bytes.size()));
  fsync(fd);
  close(fd);
}

// One Replace load of the full file; false when it did not load every program.
bool LoadOnce(const Fixture& f, const tivane::DbmLoadOptions& options) {
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  const tivane::DbmLoadResult r =
      tivane::testing::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t, options);
  return r.Loaded() && db.TvCount() + db.RadioCount() == 4000;
}

// The load against a plain read of the file.
void BM_LoadDbm(benchmark::State& state) {
  Fixture& f = Full();
  std::vector<uint8_t> buffer(f.bytes.size());
  bool loaded = true;
  TimePaired(
      state, [] {}, [&] { loaded = LoadOnce(f, {}) && loaded; }, [&] { PlainRead(f, buffer); });
  if (!loaded) state.SkipWithError("not loaded");
}

// The load writing its import log against the same load without it.
void BM_LoadDbmWithImportLog(benchmark::State& state) {
  Fixture& f = Full();
  tivane::DbmLoadOptions logging;
  logging.logFolder = f.folder.Path();
  bool loaded = true;
  TimePaired(
      state, [] {}, [&] { loaded = LoadOnce(f, logging) && loaded; },
      [&] { loaded = LoadOnce(f, {}) && loaded; });
  if (!loaded) state.SkipWithError("not loaded");
}

// The whole Save: normalise, regroup, rewrite the slot tables, atomic replace (with fsync).
void BM_SaveDbm(benchmark::State& state) {
  Fixture& f = Full();
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  if (!tivane::testing::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t).Loaded())
    std::abort();
  const std::string out = f.folder.File("saved.DBM");
  const std::string plain = f.folder.File("plain.DBM");
  bool written = true;
  TimePaired(
      state, [] {}, [&] { written = tivane::SaveDbmFile(out, db, &*t).written && written; },
      [&] { PlainWriteAndFsync(f, plain); });
  if (!written) state.SkipWithError("not written");
}

// The save without the disk: normalise, regroup and rewrite the slot tables in memory, against
// a copy of the template's bytes.
void BM_SaveDbmInMemory(benchmark::State& state) {
  Fixture& f = Full();
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  if (!tivane::testing::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t).Loaded())
    std::abort();
  tivane::FileBytes copy;
  TimePaired(
      state, [] {},
      [&] {
        tivane::PrepareForDbmSave(db);
        tivane::WriteSlotTables(db, *t, nullptr);
        benchmark::DoNotOptimize(t->Bytes().data());
      },
      [&] {
        copy = t->Bytes();
        benchmark::DoNotOptimize(copy.data());
      });
}

// Runs a program to its end with its output thrown away; false when it failed (an exit status
// above `highestGood`).
bool Run(std::vector<std::string> args, int highestGood = 0) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) <= highestGood;
}

// `tivane-cli convert full.DBM -o out.DBM` into a new file (the save syncs it to the disk)
// against a copy of the file into a new file: Arg 0 `cp`, Arg 1 `dd conv=fsync`, a copy synced
// as the save syncs. The ratio counter is the figure to watch.
void BM_CliConvertFullDbmAgainstCopy(benchmark::State& state) {
  Fixture& f = Full();
  const std::string out = f.folder.File("converted.DBM");
  const std::string copy = f.folder.File("copy.DBM");
  const std::vector<std::string> copier =
      state.range(0) == 0 ? std::vector<std::string>{"/bin/cp", f.path, copy}
                          : std::vector<std::string>{"/bin/dd", "if=" + f.path, "of=" + copy,
                                                     "bs=1M",   "conv=fsync",   "status=none"};
  bool ran = true;
  TimePaired(
      state,
      [&] {
        unlink(out.c_str());
        unlink(copy.c_str());
      },
      [&] {
        ran = Run({TIVANE_CLI_PATH, "convert", f.path, "-o", out}) && ran;
      },
      [&] { ran = Run(copier) && ran; });
  if (!ran) state.SkipWithError("a program failed");
}

// The full file with every tenth program renamed, every seventh removed and the first 500 moved
// to the end: a diff with each kind of entry.
std::string WriteChangedCopy(const Fixture& f) {
  tivane::ChannelDatabase db;
  std::optional<tivane::DbmTemplate> t;
  if (!tivane::testing::LoadDbmFile(f.path, tivane::DbmLoadMode::Replace, db, t).Loaded())
    std::abort();
  for (tivane::ProgramListKind kind :
       {tivane::ProgramListKind::Tv, tivane::ProgramListKind::Radio}) {
    int i = 0;
    for (auto it = db.Programs(kind).begin(); it != db.Programs(kind).end(); ++i) {
      const auto next = std::next(it);
      if (i % 7 == 3) {
        db.Remove(kind, it);
      } else if (i % 10 == 0) {
        tivane::ProgramRecord r = *it;
        r.SetProgName("Renamed " + std::to_string(i));
        db.Replace(kind, it, r);
      } else if (i < 500) {
        db.MoveBefore(kind, it, db.Programs(kind).end());
      }
      it = next;
    }
  }
  const std::string path = f.folder.File("changed.DBM");
  if (!tivane::SaveDbmFile(path, db, &*t).written) std::abort();
  return path;
}

// `tivane-cli diff` of the full file and a changed copy against `cmp -l` of the same two files,
// each a whole process.
void BM_CliDiffOfTwoFullDbmsAgainstCmp(benchmark::State& state) {
  Fixture& f = Full();
  const std::string changed = WriteChangedCopy(f);
  bool ran = true;
  TimePaired(
      state, [] {},
      [&] {
        ran = Run({TIVANE_CLI_PATH, "diff", f.path, changed}, 1) && ran;
      },
      [&] {
        ran = Run({"/usr/bin/cmp", "-l", f.path, changed}, 1) && ran;
      });
  if (!ran) state.SkipWithError("a program failed");
}

}  // namespace

BENCHMARK(BM_LoadDbm)->Apply(RepeatedPaired);
BENCHMARK(BM_LoadDbmWithImportLog)->Apply(RepeatedPaired);
BENCHMARK(BM_SaveDbm)->Apply(RepeatedPaired);
BENCHMARK(BM_SaveDbmInMemory)->Apply(RepeatedPaired);
BENCHMARK(BM_CliConvertFullDbmAgainstCopy)->Arg(0)->Arg(1)->Apply(RepeatedPaired);
BENCHMARK(BM_CliDiffOfTwoFullDbmsAgainstCmp)->Apply(RepeatedPaired);
