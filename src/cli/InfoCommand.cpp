// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli info: the kind of a database file, whether its checksum holds and its counts.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/JsonWriter.h"

namespace tivane::cli {

extern const Command kInfoCommand;

namespace {

int RunInfo(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kInfoCommand, args, {{"--json", false}}, parsed, io)) {
    return *status;
  }
  if (parsed.operands.size() != 1) return UsageError(kInfoCommand, "give one FILE", io);
  const std::string& path = parsed.operands.front();
  LoadedData data;
  const InputResult r = AppendInput(path, data, io);
  // A DBM file whose checksum is wrong loads nothing but keeps its template: it is still a DBM
  // file to describe.
  const bool described = r.loaded || data.dbmTemplate.has_value();
  if (!described) {
    PrintError(io, DescribeInput(r, path));
    return kExitFailed;
  }
  const ChannelDatabase& db = data.db;
  const char* checksum = r.checksumMatched ? "ok" : "mismatch";
  bool printed = false;
  if (parsed.Has("--json")) {
    JsonWriter json;
    json.BeginObject()
        .Member("file", path)
        .Member("kind", r.format->Name())
        .Member("checksum", checksum)
        .Member("satellites", db.SatelliteCount())
        .Member("transponders", db.TransponderCount())
        .Member("tv", db.TvCount())
        .Member("radio", db.RadioCount())
        .EndObject();
    printed = json.WriteTo(io.out);
  } else {
    std::fprintf(io.out,
                 "kind: %s\nchecksum: %s\nsatellites: %d\ntransponders: %d\ntv: %d\nradio: %d\n",
                 r.format->Name(), checksum, db.SatelliteCount(), db.TransponderCount(),
                 db.TvCount(), db.RadioCount());
    printed = std::fflush(io.out) == 0;
  }
  // A file whose checksum is wrong is not what the receiver wrote: described, but a failure.
  return printed && r.checksumMatched ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kInfoCommand = {
    "info",
    "tivane-cli info FILE [--json]",
    "Exits 1 when the file's checksum does not match (\"checksum: mismatch\").",
    "tivane-cli info QZ6060_DATABASE_DEF_1203151007.DBM",
    RunInfo,
};

}  // namespace tivane::cli
