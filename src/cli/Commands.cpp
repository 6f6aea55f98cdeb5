#include "cli/Command.h"

namespace tivane::cli {

extern const Command kConvertCommand;
extern const Command kDishCommand;
extern const Command kInfoCommand;
extern const Command kListCommand;
Command UpgradeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kInfoCommand, kListCommand, kConvertCommand, kDishCommand, UpgradeCommand(),
  };
  return commands;
}

}  // namespace tivane::cli
