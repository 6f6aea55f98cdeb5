// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli info: the kind of a database file, whether its checksum holds and its counts.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"

namespace tivane::cli {

extern const Command kInfoCommand;

namespace {

int RunInfo(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kInfoCommand, args, {}, parsed, io)) return *status;
  if (parsed.operands.size() != 1) return UsageError(kInfoCommand, "give one FILE", io);
  const std::string& path = parsed.operands.front();
  LoadedData data;
  const InputResult r = AppendInput(path, data, io.err);
  // A DBM file whose checksum is wrong loads nothing but keeps its template: it is still a DBM
  // file to describe.
  const bool described = r.loaded || data.dbmTemplate.has_value();
  if (!described) {
    std::fprintf(io.err, "%s\n", r.Describe(path).c_str());
    return kExitFailed;
  }
  const ChannelDatabase& db = data.db;
  std::fprintf(io.out,
               "kind: %s\nchecksum: %s\nsatellites: %d\ntransponders: %d\ntv: %d\nradio: %d\n",
               r.kind.c_str(), r.checksumMatched ? "ok" : "mismatch", db.SatelliteCount(),
               db.TransponderCount(), db.TvCount(), db.RadioCount());
  return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kInfoCommand = {
    "info",
    "tivane-cli info FILE",
    "",
    "tivane-cli info QZ6060_DATABASE_DEF_1203151007.DBM",
    RunInfo,
};

}  // namespace tivane::cli
