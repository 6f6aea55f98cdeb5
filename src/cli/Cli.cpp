// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include <new>

#include "cli/Command.h"
#include "common/Version.h"
#include "files/FileTexts.h"

namespace tivane::cli {
namespace {

// Dispatches a command line by its first word, which is either a global option or a name looked up
// in the table from Commands(). The remaining words go to that command's entry point, whose return
// value becomes the exit status. The help text is printed from the same table, so a command added
// there can be both found and listed. Help that was asked for goes to the output stream with
// status 0; an empty command line gets it on the error stream with status 2.
void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: tivane-cli COMMAND [ARGS...]\n"
               "       tivane-cli -V | --version | --help\n"
               "       tivane-cli COMMAND --help\n\n"
               "Every command takes -q (--quiet): no summaries and no progress; failures still\n"
               "print. -o is also spelled --output.\n\n"
               "Commands:\n");
  for (const Command& c : Commands()) std::fprintf(out, "  %s\n      e.g. %s\n", c.usage, c.example);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Console& io) {
  // Must come before front(), which is undefined on an empty vector.
  if (args.empty()) {
    PrintHelp(io.err);
    return kExitUsage;
  }
  const std::string& name = args.front();
  if (name == "--version" || name == "-V") {
    std::fprintf(io.out, "tivane %s\n", kProgramVersion);
    return kExitOk;
  }
  if (name == "--help" || name == "-h") {
    PrintHelp(io.out);
    return kExitOk;
  }
  for (const Command& c : Commands()) {
    if (name != c.name) continue;
    try {
      return c.run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    } catch (const std::bad_alloc&) {
      // A job too large for the memory ends with the editor's message, not an abort.
      PrintError(io, file_texts::kMemoryIsNotEnough);
      return kExitFailed;
    }
  }
  std::fprintf(io.err, "tivane-cli: unknown command '%s' (see tivane-cli --help)\n", name.c_str());
  return kExitUsage;
}

}  // namespace tivane::cli
