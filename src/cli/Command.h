// One sub-command of tivane-cli: its name, usage lines for --help and its entry point.
#pragma once

#include <string>
#include <vector>

namespace tivane::cli {

// Exit status of a command: success, a failed job, a usage error.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Command {
  const char* name;
  const char* usage;                                 // "tivane-cli NAME ARGS", one or more lines
  const char* example;                               // one example invocation
  int (*run)(const std::vector<std::string>& args);  // args after the command name
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();

}  // namespace tivane::cli
