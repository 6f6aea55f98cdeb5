// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli diff: what differs between two channel lists of any kind the CLI reads.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "db/ListDiff.h"

namespace tivane::cli {

extern const Command kDiffCommand;

namespace {

int RunDiff(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kDiffCommand, args, {{"--brief", false}}, parsed, io)) {
    return *status;
  }
  const std::vector<std::string>& files = parsed.operands;
  if (files.size() != 2) return UsageError(kDiffCommand, "give two files", io);
  LoadedData a;
  LoadedData b;
  // As diff(1) does, trouble reading an input is told apart from a difference.
  if (!AppendInputs({files[0]}, a, io.err) || !AppendInputs({files[1]}, b, io.err)) {
    return kExitUsage;
  }
  const ListDiff diff = DiffLists(a.db, b.db);
  const std::string report = diff.Report(parsed.Has("--brief"));
  if (std::fputs(report.c_str(), io.out) < 0 || std::fflush(io.out) != 0) return kExitFailed;
  return diff.Same() ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kDiffCommand = {
    "diff",
    "tivane-cli diff A B [--brief]",
    "",
    "tivane-cli diff before.DBM after.DBM",
    RunDiff,
};

}  // namespace tivane::cli
