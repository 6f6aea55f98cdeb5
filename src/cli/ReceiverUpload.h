// SPDX-License-Identifier: GPL-3.0-or-later
// One receiver's upload with its safety steps: the receiver's own list backed up first, the
// upload, and the read-back check of what the receiver then holds.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "db/ChannelDatabase.h"
#include "db/ReadBackCheck.h"
#include "link/TransferSession.h"

namespace tivane::cli {

// Runs one transfer of `kind` on `database` to its end; returns 0 when it completed, 1 when it
// failed, 130 when it was cancelled.
using TransferStep = std::function<int(link::TransferKind kind, ChannelDatabase* database)>;

struct UploadPlan {
  bool backupFirst = false;  // download the receiver's list into the backups folder first
  bool verify = false;       // read the list back after the upload and compare
};

struct UploadOutcome {
  int status = 1;         // the exit status of the whole job
  bool checked = false;   // the read-back check ran
  bool verified = false;  // ... and the receiver holds exactly what was sent
  std::string backup;     // where the receiver's old list went
  std::string failure;    // which step failed, when one did
};

// Runs the plan's steps through `step`, saying what each found on `messages`.
UploadOutcome UploadToReceiver(const ChannelDatabase& database, const UploadPlan& plan,
                               const std::string& portLabel, const TransferStep& step,
                               std::FILE* messages);

}  // namespace tivane::cli
