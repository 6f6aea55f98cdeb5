// tivane-cli diff: what differs between two channel lists of any kind the CLI reads.
#include <cstdio>

#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "db/ListDiff.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli diff A B [--brief]";

int RunDiff(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool brief = false;
  for (const std::string& arg : args) {
    if (arg == "--brief") {
      brief = true;
    } else if (!arg.empty() && arg[0] != '-') {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "%s\n", kUsage);
      return kExitUsage;
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kExitUsage;
  }
  LoadedData a;
  LoadedData b;
  // As diff(1) does, trouble reading an input is told apart from a difference.
  if (!AppendInputs({files[0]}, a) || !AppendInputs({files[1]}, b)) return kExitUsage;
  const ListDiff diff = DiffLists(a.db, b.db);
  const std::string report = diff.Report(brief);
  if (std::fputs(report.c_str(), stdout) < 0 || std::fflush(stdout) != 0) return kExitFailed;
  return diff.Same() ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kDiffCommand = {
    "diff",
    "tivane-cli diff A B [--brief]",
    "tivane-cli diff before.DBM after.DBM",
    RunDiff,
};

}  // namespace tivane::cli
