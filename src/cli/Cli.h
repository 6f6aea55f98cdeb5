// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli as a library: the whole command line, run on given arguments and streams.
#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"

namespace tivane::cli {

// Runs `args` (the words after the program's name): --version, --help, or a command with its
// arguments. Returns the exit status.
int RunCli(const std::vector<std::string>& args, Console& io);

}  // namespace tivane::cli
