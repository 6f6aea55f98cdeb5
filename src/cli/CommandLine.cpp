// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <getopt.h>

#include <cstring>

namespace tivane::cli {
namespace {

constexpr int kHelp = 'h';
constexpr int kQuiet = 'q';
constexpr int kFirstLong = 256;  // getopt_long's code of specs[i] is kFirstLong + i

bool IsShort(const char* name) { return std::strlen(name) == 2 && name[0] == '-'; }

// The long spelling a short option also answers to, as in other tools: -o is --output.
const char* LongAliasOf(const char* name) {
  return std::strcmp(name, "-o") == 0 ? "output" : nullptr;
}

// The option getopt_long returned `code` for.
const OptionSpec* SpecOfCode(const std::vector<OptionSpec>& specs, int code) {
  for (size_t i = 0; i < specs.size(); ++i) {
    const bool matches = code >= kFirstLong ? code - kFirstLong == static_cast<int>(i)
                                            : IsShort(specs[i].name) && specs[i].name[1] == code;
    if (matches) return &specs[i];
  }
  return nullptr;
}

// The argument getopt_long stopped at, as given (an unknown short option may share a word).
std::string Given(const std::vector<char*>& argv, int next) {
  if (optopt != 0 && optopt < kFirstLong) return std::string("-") + static_cast<char>(optopt);
  return next > 0 ? argv[static_cast<size_t>(next - 1)] : "";
}

}  // namespace

std::optional<std::string> ParsedArgs::Value(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> ParsedArgs::Values(const std::string& name) const {
  const auto it = repeated.find(name);
  return it == repeated.end() ? std::vector<std::string>{} : it->second;
}

void PrintUsage(const Command& command, std::FILE* out) {
  std::fprintf(out, "usage: %s\n", command.usage);
  if (command.notes[0] != '\0') std::fprintf(out, "%s\n", command.notes);
  std::fprintf(out, "e.g. %s\n", command.example);
}

int UsageError(const Command& command, const std::string& what, Console& io) {
  std::fprintf(io.err, "tivane-cli %s: %s\n", command.name, what.c_str());
  PrintUsage(command, io.err);
  return kExitUsage;
}

std::optional<int> ParseCommandArgs(const Command& command, const std::vector<std::string>& args,
                                    const std::vector<OptionSpec>& specs, ParsedArgs& parsed,
                                    Console& io) {
  // ':' first: a missing value comes back as ':' instead of a message of getopt's own.
  std::string shortOptions = ":hq";
  std::vector<option> longOptions;
  for (size_t i = 0; i < specs.size(); ++i) {
    const int valueKind = specs[i].takesValue ? required_argument : no_argument;
    const int code = kFirstLong + static_cast<int>(i);
    if (IsShort(specs[i].name)) {
      shortOptions += specs[i].name[1];
      if (specs[i].takesValue) shortOptions += ':';
      if (const char* alias = LongAliasOf(specs[i].name)) {
        longOptions.push_back({alias, valueKind, nullptr, code});
      }
    } else {
      longOptions.push_back({specs[i].name + 2, valueKind, nullptr, code});
    }
  }
  longOptions.push_back({"help", no_argument, nullptr, kHelp});
  longOptions.push_back({"quiet", no_argument, nullptr, kQuiet});
  longOptions.push_back({nullptr, 0, nullptr, 0});

  std::vector<std::string> words = {std::string("tivane-cli ") + command.name};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  optind = 0;  // a full restart: the parser's state is the process's
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (code == -1) break;
    if (code == kHelp) {
      PrintUsage(command, io.out);
      return kExitOk;
    }
    if (code == kQuiet) {
      io.quiet = true;
      continue;
    }
    if (code == '?') return UsageError(command, "unknown option " + Given(argv, optind), io);
    const OptionSpec* spec = SpecOfCode(specs, code == ':' ? optopt : code);
    if (code == ':') return UsageError(command, std::string(spec->name) + " needs a value", io);
    if (spec->repeatable) parsed.repeated[spec->name].push_back(optarg ? optarg : "");
    if (!parsed.options.emplace(spec->name, optarg ? optarg : "").second && !spec->repeatable) {
      return UsageError(command, std::string(spec->name) + " is given twice", io);
    }
  }
  // getopt_long moved the operands behind the options, in the pointers, not in `words`.
  for (int i = optind; i < argc; ++i) parsed.operands.push_back(argv[static_cast<size_t>(i)]);
  return std::nullopt;
}

}  // namespace tivane::cli
