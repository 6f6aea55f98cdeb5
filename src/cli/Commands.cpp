#include "cli/Command.h"

namespace tivane::cli {

Command UpgradeCommand();
extern const Command kDishCommand;

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      UpgradeCommand(),
      kDishCommand,
  };
  return commands;
}

}  // namespace tivane::cli
