// What the upload, download and upgrade commands share: the port options, the progress
// display and running one transfer session with Ctrl-C as its cancel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "db/ChannelDatabase.h"
#include "link/TransferSession.h"

namespace tivane::cli {

// Exit status after Ctrl-C cancelled a transfer.
constexpr int kExitInterrupted = 130;

// Takes "--port DEVICE" or "--com N" (N = 1 for COM1, /dev/ttyS0) out of `args`; prints the
// reason and returns nothing when neither or both are given or N is not a number.
std::optional<link::PortName> TakePortOption(std::vector<std::string>& args, const char* command);

// Runs one session to its end and returns the exit status: 0 when the transfer completed,
// 1 when it failed, 130 when Ctrl-C cancelled it. `softwareFile` answers Upgrade SW's dialog.
int RunTransfer(link::TransferKind kind, const link::PortName& port, ChannelDatabase* database,
                const std::string& softwareFile = {});

}  // namespace tivane::cli
