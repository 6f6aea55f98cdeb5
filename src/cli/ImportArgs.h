// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the commands that read channel lists: --sat, --services-without-pids,
// --include-dvbs2 and --encoding.
#pragma once

#include <optional>
#include <vector>

#include "cli/CommandLine.h"
#include "formats/ImportOptions.h"

namespace tivane::cli {

// The option specs to add to a command's own.
std::vector<OptionSpec> ImportOptionSpecs();

// The import options the parsed arguments give; on a bad position or encoding, the usage error's
// exit status.
[[nodiscard]] std::optional<int> ImportOptionsOf(const Command& command, const ParsedArgs& parsed,
                                                 ImportOptions& options, Console& io);

}  // namespace tivane::cli
