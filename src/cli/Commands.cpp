#include "cli/Command.h"

namespace tivane::cli {

extern const Command kDishCommand;
Command UpgradeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kDishCommand,
      UpgradeCommand(),
  };
  return commands;
}

}  // namespace tivane::cli
