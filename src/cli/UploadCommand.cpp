// tivane-cli upload: copies a DBM or image file's database into the receiver with To DVB.
#include <cstdio>

#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/TransferRunner.h"

namespace tivane::cli {

extern const Command kUploadCommand;

namespace {

int RunUpload(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kUploadCommand, args, kPortOptions, parsed, io)) {
    return *status;
  }
  const auto port = PortOf(kUploadCommand, parsed, io);
  if (!port) return kExitUsage;
  if (parsed.operands.size() != 1) {
    std::fprintf(io.err,
                 "tivane-cli upload: give one DBM or image file (see tivane-cli upload --help)\n");
    return kExitUsage;
  }
  const std::string& path = parsed.operands.front();
  LoadedData data;
  if (!AppendInputs({path}, data, io.err)) return kExitFailed;
  ChannelDatabase& db = data.db;
  if (db.Satellites().empty()) {
    // To DVB does nothing without satellites; say so instead of returning silently.
    std::fprintf(io.err, "tivane-cli upload: %s holds no satellite; nothing to send\n",
                 path.c_str());
    return kExitFailed;
  }
  return RunTransfer(link::TransferKind::Upload, *port, &db, io);
}

}  // namespace

extern const Command kUploadCommand = {
    "upload",
    "tivane-cli upload FILE (--port DEVICE | --com N)",
    "",
    "tivane-cli upload channels.DBM --com 1",
    RunUpload,
};

}  // namespace tivane::cli
