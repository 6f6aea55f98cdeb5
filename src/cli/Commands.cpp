#include "cli/Command.h"

namespace tivane::cli {

Command DishCommand();
Command UpgradeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      DishCommand(),
      UpgradeCommand(),
  };
  return commands;
}

}  // namespace tivane::cli
