#include "cli/Command.h"

namespace tivane::cli {

extern const Command kDishCommand;

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kDishCommand,
  };
  return commands;
}

}  // namespace tivane::cli
