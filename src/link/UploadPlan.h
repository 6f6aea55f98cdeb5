// SPDX-License-Identifier: GPL-3.0-or-later
// To DVB with its safety steps, all on the session's worker: the receiver's own database kept
// among the backups first, the upload, then the read-back that checks byte for byte what the
// receiver holds. The window, the command line and the upload to several receivers run it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "link/TransferContext.h"

namespace tivane::link {

struct UploadPlan {
  bool backupFirst = false;  // download the receiver's image into the backups folder first
  bool verify = false;       // read the image back after the upload and compare
};

// One transfer procedure on the session's port, opened for it and closed after it.
using Procedure = std::function<TransferResult(TransferContext&)>;
using PortRunner = std::function<TransferResult(TransferKind kind, const Procedure& procedure)>;

struct UploadPlanResult {
  // Completed only when every step completed and the check found the list unchanged; `failure`
  // names the step and its cause.
  TransferResult result;
  std::string backupPath;        // where the receiver's image went
  std::optional<bool> verified;  // the check ran: whether the receiver holds what was sent
};

// Runs the plan's steps through `run` on `database` (normalised by the upload), saying what each
// step found through `reporter`; a failed step ends the plan.
UploadPlanResult RunUploadPlan(const UploadPlan& plan, const PortRunner& run,
                               ChannelDatabase& database, const std::string& portLabel,
                               Reporter& reporter);

}  // namespace tivane::link
