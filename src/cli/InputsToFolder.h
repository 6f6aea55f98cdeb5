// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of the commands that load inputs and write into a folder: INPUT... -o FOLDER,
// plus the flags a command allows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace tivane::cli {

// Parses INPUT... -o FOLDER and the command's `flags` into `parsed`. Returns nothing when the
// command is to run, otherwise the exit status (after --help, or a usage error such as a missing
// -o or no input).
[[nodiscard]] std::optional<int> ParseInputsToFolder(const Command& command,
                                                     const std::vector<std::string>& args,
                                                     const std::vector<const char*>& flags,
                                                     ParsedArgs& parsed, Console& io);

// Makes the output folder and its parents when missing; false (with the reason on stderr)
// when it cannot be made or is not a folder.
[[nodiscard]] bool MakeOutputFolder(const std::string& folder, const Console& io);

}  // namespace tivane::cli
