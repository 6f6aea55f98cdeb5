// SPDX-License-Identifier: GPL-3.0-or-later
// One sub-command of tivane-cli: its name, usage lines for --help and its entry point.
#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"

namespace tivane::cli {

// Exit status of a command: success, a failed job, a usage error.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Command {
  const char* name;
  const char* usage;    // "tivane-cli NAME ARGS", one or more lines
  const char* notes;    // what the usage line does not say, shown by NAME --help; may be empty
  const char* example;  // one example invocation
  int (*run)(const std::vector<std::string>& args, Console& io);  // args after the command name
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();

}  // namespace tivane::cli
