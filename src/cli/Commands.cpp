// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"

namespace tivane::cli {

// Gathers the command objects, each defined elsewhere with external linkage, into the one table
// that help and dispatch both read. A new command needs a declaration here and an entry in the
// vector; with the declaration alone it is neither listed nor found.
extern const Command kBackupsCommand;
extern const Command kCheckCommand;
extern const Command kConvertCommand;
extern const Command kDiffCommand;
extern const Command kDishCommand;
extern const Command kDownloadCommand;
extern const Command kDumpCommand;
extern const Command kExportCommand;
extern const Command kInfoCommand;
extern const Command kListCommand;
extern const Command kLogCommand;
extern const Command kMakeDefaultCommand;
extern const Command kReorderCommand;
extern const Command kUpdateCommand;
extern const Command kUpgradeCommand;
extern const Command kUploadCommand;

const std::vector<Command>& Commands() {
  // Built on the first call and shared by later ones, so references to its entries stay valid
  // while the program runs.
  static const std::vector<Command> commands = {
      kInfoCommand,        kListCommand,    kCheckCommand,   kConvertCommand, kExportCommand,  kReorderCommand, kUpdateCommand,
      kMakeDefaultCommand, kDumpCommand,    kDishCommand,    kUploadCommand,
      kDownloadCommand,    kUpgradeCommand, kDiffCommand,    kLogCommand,    kBackupsCommand,
  };
  return commands;
}

}  // namespace tivane::cli
