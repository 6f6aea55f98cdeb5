// SPDX-License-Identifier: GPL-3.0-or-later
// Uploading one list to several receivers at once (a service bench with a USB hub): a progress
// line per port on a terminal and a summary table at the end.
#pragma once

#include <vector>

#include "cli/Console.h"
#include "cli/ServiceLogging.h"
#include "db/ChannelDatabase.h"
#include "link/LinkTiming.h"
#include "link/UploadPlan.h"
#include "link/cnComm.h"

namespace tivane::cli {

// Runs the plan on every port at once; one receiver failing does not stop the others. The table
// names the cause of each failure. Returns 0 when all succeeded, 130 after Ctrl-C or SIGTERM
// (every transfer is cancelled), 1 otherwise. Every transfer goes into the service log.
int UploadToReceivers(const ChannelDatabase& database, const std::vector<link::PortName>& ports,
                      const link::UploadPlan& plan, const link::LinkTiming& timing,
                      const ServiceLogEntry& logEntry, Console& io);

}  // namespace tivane::cli
