// tivane-cli upgrade: sends a receiver software file with Upgrade SW.
#include <cstdio>

#include "cli/Command.h"
#include "cli/TransferRunner.h"

namespace tivane::cli {

extern const Command kUpgradeCommand;

namespace {

int RunUpgrade(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kUpgradeCommand, args, kPortOptions, parsed, io)) {
    return *status;
  }
  const auto port = PortOf(kUpgradeCommand, parsed, io);
  if (!port) return kExitUsage;
  if (parsed.operands.size() != 1) {
    std::fprintf(io.err,
                 "tivane-cli upgrade: give one software file (see tivane-cli upgrade --help)\n");
    return kExitUsage;
  }
  return RunTransfer(link::TransferKind::Upgrade, *port, nullptr, io, parsed.operands.front());
}

}  // namespace

extern const Command kUpgradeCommand = {
    "upgrade",
    "tivane-cli upgrade SOFTWARE (--port DEVICE | --com N)",
    "",
    "tivane-cli upgrade stb-v2.bin --port /dev/ttyUSB0",
    RunUpgrade,
};

}  // namespace tivane::cli
