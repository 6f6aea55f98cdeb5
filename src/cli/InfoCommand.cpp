// tivane-cli info: the kind of a database file, whether its checksum holds and its counts.
#include <cstdio>

#include "cli/Command.h"
#include "cli/InputLoader.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli info FILE";

int RunInfo(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
    std::fprintf(stderr, "%s\n", kUsage);
    return kExitUsage;
  }
  LoadedData data;
  const InputResult r = AppendInput(args[0], data);
  // A DBM file whose checksum is wrong loads nothing; it is still a DBM file to describe.
  const bool described = r.loaded || (r.kind == FileKind::Dbm && data.dbmTemplate);
  if (!described) {
    std::fprintf(stderr, "%s\n", r.Describe(args[0]).c_str());
    return kExitFailed;
  }
  const ChannelDatabase& db = data.db;
  std::printf("kind: %s\nchecksum: %s\nsatellites: %d\ntransponders: %d\ntv: %d\nradio: %d\n",
              FileKindName(r.kind), r.checksumMatched ? "ok" : "mismatch", db.SatelliteCount(),
              db.TransponderCount(), db.TvCount(), db.RadioCount());
  return kExitOk;
}

}  // namespace

extern const Command kInfoCommand = {
    "info",
    "tivane-cli info FILE",
    "tivane-cli info QZ6060_DATABASE_DEF_1203151007.DBM",
    RunInfo,
};

}  // namespace tivane::cli
