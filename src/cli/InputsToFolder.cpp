#include "cli/InputsToFolder.h"

namespace tivane::cli {

std::optional<InputsToFolder> ParseInputsToFolder(const std::vector<std::string>& args,
                                                  const std::set<std::string>& allowedFlags,
                                                  std::string& error) {
  InputsToFolder parsed;
  bool haveFolder = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o") {
      if (i + 1 >= args.size()) {
        error = "-o needs a folder";
        return std::nullopt;
      }
      parsed.folder = args[++i];
      haveFolder = true;
    } else if (allowedFlags.count(arg) != 0) {
      parsed.flags.insert(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      parsed.inputs.push_back(arg);
    }
  }
  if (parsed.inputs.empty()) {
    error = "no input file given";
    return std::nullopt;
  }
  if (!haveFolder) {
    error = "-o FOLDER is needed";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace tivane::cli
