// SPDX-License-Identifier: GPL-3.0-or-later
// --no-backup of the commands that write over files. A copy of the old file is taken by default
// (cp takes one only when asked with --backup); --no-backup leaves it out.
#pragma once

#include "cli/CommandLine.h"
#include "files/Backups.h"

namespace tivane::cli {

inline const OptionSpec kNoBackupOption = {"--no-backup", false};

inline Backup BackupOf(const ParsedArgs& parsed) {
  return parsed.Has(kNoBackupOption.name) ? Backup::Skip : Backup::Take;
}

}  // namespace tivane::cli
