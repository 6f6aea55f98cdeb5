#include "cli/Command.h"

namespace tivane::cli {

Command UpgradeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      UpgradeCommand(),
  };
  return commands;
}

}  // namespace tivane::cli
