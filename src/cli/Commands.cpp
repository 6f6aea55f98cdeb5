#include "cli/Command.h"

namespace tivane::cli {

extern const Command kConvertCommand;
extern const Command kDishCommand;
extern const Command kDumpCommand;
extern const Command kInfoCommand;
extern const Command kListCommand;
extern const Command kMakeDefaultCommand;
Command UpgradeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      kInfoCommand, kListCommand, kConvertCommand,  kMakeDefaultCommand,
      kDumpCommand, kDishCommand, UpgradeCommand(),
  };
  return commands;
}

}  // namespace tivane::cli
