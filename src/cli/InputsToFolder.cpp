// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputsToFolder.h"

#include <filesystem>

#include "common/InputBytes.h"

namespace tivane::cli {

// Handles the arguments and the target folder of commands that read inputs and fill a folder.
// Parsing comes first, so a status from ParseCommandArgs, as after --help, is returned before the
// checks on the operands and -o can complain. An empty optional lets the command go on.
std::optional<int> ParseInputsToFolder(const Command& command,
                                       const std::vector<std::string>& args,
                                       const std::vector<const char*>& flags, ParsedArgs& parsed,
                                       Console& io) {
  std::vector<OptionSpec> specs = {{"-o", true}};
  for (const char* flag : flags) specs.push_back({flag, false});
  if (const auto status = ParseCommandArgs(command, args, specs, parsed, io)) return status;
  if (parsed.operands.empty()) return UsageError(command, "no input file given", io);
  if (!parsed.Has("-o")) return UsageError(command, "-o FOLDER is needed", io);
  // Several files go into the folder: there is no one stream to write them to.
  if (IsStandardStream(*parsed.Value("-o"))) {
    return UsageError(command, "-o names a folder here; - (standard output) is not one", io);
  }
  return std::nullopt;
}

bool MakeOutputFolder(const std::string& folder, const Console& io) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Both calls share one error object: if it is still clear after them but the path is no folder,
  // the message below falls back to its fixed text.
  if (!error && std::filesystem::is_directory(folder, error)) return true;
  PrintError(io, "cannot make the folder " + folder + ": " +
                     (error ? error.message() : std::string("a file of that name is in the way")));
  return false;
}

}  // namespace tivane::cli
