// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing a command's arguments with getopt_long: its options, its operands and --help.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace tivane::cli {

// One option a command takes: "-o" or "--template", with or without a value.
struct OptionSpec {
  const char* name;
  bool takesValue;
  bool repeatable = false;  // may be given more than once (its values are kept in order)
};

struct ParsedArgs {
  std::map<std::string, std::string> options;  // given options by name; "" for a flag
  std::vector<std::string> operands;           // the other arguments, in order
  std::map<std::string, std::vector<std::string>> repeated;  // every value of a repeatable option

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // Every value of a repeatable option, in the order given.
  std::vector<std::string> Values(const std::string& name) const;
};

// Parses `args` (after the command name) into `parsed`. Every command also takes -q/--quiet
// (sets io.quiet), and -o is also spelled --output. Returns nothing when the command is to run;
// otherwise the exit status to end with: 0 after --help or -h printed the command's usage on
// stdout, 2 after an unknown option, a missing value or an option given twice was reported
// on stderr with the usage.
[[nodiscard]] std::optional<int> ParseCommandArgs(const Command& command,
                                                  const std::vector<std::string>& args,
                                                  const std::vector<OptionSpec>& specs,
                                                  ParsedArgs& parsed, Console& io);

// "tivane-cli NAME: what" and the command's usage on stderr; returns 2.
int UsageError(const Command& command, const std::string& what, Console& io);

// The command's usage, its notes and its example.
void PrintUsage(const Command& command, std::FILE* out);

}  // namespace tivane::cli
