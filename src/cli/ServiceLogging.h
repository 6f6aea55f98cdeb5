// SPDX-License-Identifier: GPL-3.0-or-later
// What the transfer commands put into the service log: the files they moved and the receiver's
// label (--label TEXT), one record per transfer.
#pragma once

#include <string>

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "link/TransferLog.h"

namespace tivane::cli {

inline const OptionSpec kLabelOption = {"--label", true};

struct ServiceLogEntry {
  link::TransferFiles files;
  std::string label;
};

// The entry of a command's parsed arguments and its files.
ServiceLogEntry ServiceLogEntryOf(const ParsedArgs& parsed, link::TransferFiles files);

// Appends the session's transfers to the service log; a log that cannot be written is said on
// stderr and does not change how the transfer ended.
void WriteServiceLog(link::TransferLog& log, link::TransferKind kind,
                     const link::TransferOutcome& outcome, const ServiceLogEntry& entry,
                     const Console& io);

}  // namespace tivane::cli
