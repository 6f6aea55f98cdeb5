// tivane-cli: the editor's jobs from the command line (inspect, convert, export, transfer).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "common/Version.h"

namespace {

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: tivane-cli COMMAND [ARGS...]\n"
               "       tivane-cli --version | --help\n\n"
               "Commands:\n");
  for (const tivane::cli::Command& c : tivane::cli::Commands()) {
    std::fprintf(out, "  %s\n      e.g. %s\n", c.usage, c.example);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tivane::cli;
  if (argc < 2) {
    PrintHelp(stderr);
    return kExitUsage;
  }
  const std::string name = argv[1];
  if (name == "--version") {
    std::printf("tivane %s\n", tivane::kProgramVersion);
    return kExitOk;
  }
  if (name == "--help" || name == "-h") {
    PrintHelp(stdout);
    return kExitOk;
  }
  for (const Command& c : Commands()) {
    if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "tivane-cli: unknown command '%s' (see tivane-cli --help)\n", name.c_str());
  return kExitUsage;
}
