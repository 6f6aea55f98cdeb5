// The arguments of the commands that load inputs and write into a folder: INPUT... -o FOLDER,
// plus the flags a command allows.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tivane::cli {

struct InputsToFolder {
  std::vector<std::string> inputs;
  std::string folder;
  std::set<std::string> flags;  // the allowed flags that were given
};

// Nothing, with `error` set, when an option is unknown, -o has no value or is missing, or no
// input is given.
[[nodiscard]] std::optional<InputsToFolder> ParseInputsToFolder(
    const std::vector<std::string>& args, const std::set<std::string>& allowedFlags,
    std::string& error);

}  // namespace tivane::cli
