// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputsToFolder.h"

namespace tivane::cli {

std::optional<int> ParseInputsToFolder(const Command& command,
                                       const std::vector<std::string>& args,
                                       const std::vector<const char*>& flags, ParsedArgs& parsed,
                                       Console& io) {
  std::vector<OptionSpec> specs = {{"-o", true}};
  for (const char* flag : flags) specs.push_back({flag, false});
  if (const auto status = ParseCommandArgs(command, args, specs, parsed, io)) return status;
  if (parsed.operands.empty()) return UsageError(command, "no input file given", io);
  if (!parsed.Has("-o")) return UsageError(command, "-o FOLDER is needed", io);
  return std::nullopt;
}

}  // namespace tivane::cli
