#include "cli/Command.h"

namespace tivane::cli {

extern const Command kDishCommand;
extern const Command kUploadCommand;
extern const Command kDownloadCommand;
extern const Command kUpgradeCommand;

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kDishCommand,
      kUploadCommand,
      kDownloadCommand,
      kUpgradeCommand,
  };
  return commands;
}

}  // namespace tivane::cli
