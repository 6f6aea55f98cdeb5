#include "cli/Command.h"

namespace tivane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {};
  return commands;
}

}  // namespace tivane::cli
