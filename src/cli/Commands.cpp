#include "cli/Command.h"

namespace tivane::cli {

Command DishCommand();
extern const Command kUploadCommand;
extern const Command kDownloadCommand;
extern const Command kUpgradeCommand;

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      DishCommand(),
      kUploadCommand,
      kDownloadCommand,
      kUpgradeCommand,
  };
  return commands;
}

}  // namespace tivane::cli
