// tivane-cli upgrade: sends a receiver software file with Upgrade SW.
#include <cstdio>

#include "cli/Command.h"
#include "cli/TransferRunner.h"

namespace tivane::cli {

namespace {

int RunUpgrade(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto port = TakePortOption(args, "upgrade");
  if (!port) return kExitUsage;
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr, "tivane-cli upgrade: give one software file (see tivane-cli --help)\n");
    return kExitUsage;
  }
  return RunTransfer(link::TransferKind::Upgrade, *port, nullptr, args[0]);
}

}  // namespace

extern const Command kUpgradeCommand = {
    "upgrade",
    "tivane-cli upgrade SOFTWARE (--port DEVICE | --com N)",
    "tivane-cli upgrade stb-v2.bin --port /dev/ttyUSB0",
    RunUpgrade,
};

}  // namespace tivane::cli
