// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli upgrade: sends a receiver software file with Upgrade SW.
#include <cstdio>

#include "cli/Command.h"
#include "cli/TransferRunner.h"
#include "common/InputBytes.h"
#include "link/LinkConstants.h"

namespace tivane::cli {

// Checks the arguments and the software file, then hands the file's path to RunTransfer as an
// upgrade. Wrong arguments end with the usage status, an unreadable or empty file with the failure
// status, and in both cases no port has been opened.
extern const Command kUpgradeCommand;

namespace {

int RunUpgrade(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kUpgradeCommand, args, kTransferOptions, parsed, io)) {
    return *status;
  }
  const auto port = PortOf(kUpgradeCommand, parsed, io);
  if (!port) return kExitUsage;
  const auto timing = TimingOf(kUpgradeCommand, parsed, io);
  if (!timing) return kExitUsage;
  if (parsed.operands.size() != 1) {
    std::fprintf(io.err,
                 "tivane-cli upgrade: give one software file (see tivane-cli upgrade --help)\n");
    return kExitUsage;
  }
  // The file is checked before the port opens and the receiver's loader is waited for.
  const std::string& file = parsed.operands.front();
  // The read is bounded by the largest software file the link takes. Its bytes serve this check
  // only: the path, not the content, is what RunTransfer gets.
  const InputBytes input = ReadInputOnce(file, link::kLargestSoftwareFile);
  if (!input.Read()) {
    std::fprintf(io.err, "tivane-cli upgrade: %s\n", input.error.c_str());
    return kExitFailed;
  }
  if (input.bytes.empty()) {
    std::fprintf(io.err, "tivane-cli upgrade: %s is empty; there is no software to send\n",
                 file.c_str());
    return kExitFailed;
  }
  // An upgrade has no channel list, hence the null database. The path is passed twice, as the file
  // sent for the log entry and as the software file for the session.
  return RunTransfer(link::TransferKind::Upgrade, *port, nullptr, io,
                     ServiceLogEntryOf(parsed, {file, {}}), file, {}, *timing);
}

}  // namespace

extern const Command kUpgradeCommand = {
    "upgrade",
    "tivane-cli upgrade SOFTWARE (--port DEVICE | --com N) [--timeout SECONDS] [--label TEXT]",
    "",
    "tivane-cli upgrade stb-v2.bin --port /dev/ttyUSB0",
    RunUpgrade,
};

}  // namespace tivane::cli
