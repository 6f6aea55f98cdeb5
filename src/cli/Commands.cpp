#include "cli/Command.h"

namespace tivane::cli {

extern const Command kConvertCommand;
Command DishCommand();
extern const Command kInfoCommand;
extern const Command kListCommand;
extern const Command kUploadCommand;
extern const Command kDownloadCommand;
extern const Command kUpgradeCommand;

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kInfoCommand,   kListCommand,     kConvertCommand, DishCommand(),
      kUploadCommand, kDownloadCommand, kUpgradeCommand,
  };
  return commands;
}

}  // namespace tivane::cli
