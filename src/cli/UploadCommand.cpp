// tivane-cli upload: copies a DBM or image file's database into the receiver with To DVB.
#include <cstdio>

#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/TransferRunner.h"

namespace tivane::cli {

namespace {

int RunUpload(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto port = TakePortOption(args, "upload");
  if (!port) return kExitUsage;
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr, "tivane-cli upload: give one DBM or image file (see tivane-cli --help)\n");
    return kExitUsage;
  }
  LoadedData data;
  if (!AppendInputs({args[0]}, data)) return kExitFailed;
  ChannelDatabase& db = data.db;
  if (db.Satellites().empty()) {
    // To DVB does nothing without satellites; say so instead of returning silently.
    std::fprintf(stderr, "tivane-cli upload: %s holds no satellite; nothing to send\n",
                 args[0].c_str());
    return kExitFailed;
  }
  return RunTransfer(link::TransferKind::Upload, *port, &db);
}

}  // namespace

extern const Command kUploadCommand = {
    "upload",
    "tivane-cli upload FILE (--port DEVICE | --com N)",
    "tivane-cli upload channels.DBM --com 1",
    RunUpload,
};

}  // namespace tivane::cli
