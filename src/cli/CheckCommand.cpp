// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli check: what the receiver would refuse, mix up or show otherwise in a list, with the
// repairs that lose nothing.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/BackupOption.h"
#include "cli/CheckOutput.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/ImportArgs.h"
#include "cli/InputLoader.h"
#include "db/ListCheck.h"
#include "db/ListRepair.h"

namespace tivane::cli {

// Parses the arguments, loads one list, repairs and writes it when --fix asks for that, then
// checks the database and prints the findings as text or JSON. The repair comes before the check,
// so the report and the exit status describe the list as it is after the repair. Trouble with the
// arguments, the input or the output gives 2, which keeps 1 for findings. The Command object is
// declared ahead of its definition because RunCheck passes it to the parser and to the usage
// errors.
extern const Command kCheckCommand;

namespace {

int RunCheck(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  std::vector<OptionSpec> specs = {{"--strict", false}, {"--fix", false}, {"-o", true},
                                   {"--json", false},   kNoBackupOption};
  for (const OptionSpec& spec : ImportOptionSpecs()) specs.push_back(spec);
  if (const auto status = ParseCommandArgs(kCheckCommand, args, specs, parsed, io)) {
    return *status;
  }
  ImportOptions options;
  if (const auto status = ImportOptionsOf(kCheckCommand, parsed, options, io)) return *status;
  if (parsed.operands.size() != 1) return UsageError(kCheckCommand, "give one FILE", io);
  const bool fix = parsed.Has("--fix");
  // Equal flags pass, both given or both absent. The write below relies on this when it
  // dereferences the value of -o.
  if (fix != parsed.Has("-o")) {
    return UsageError(kCheckCommand, "--fix and -o OUT.DBM go together", io);
  }
  LoadedData data;
  // As diff(1) does, trouble reading the list is told apart from errors found in it.
  if (!AppendInputs(parsed.operands, data, io, options)) return kExitUsage;
  std::optional<std::string> repaired;
  if (fix) {
    // Stands inside the --fix branch, so an image that cannot be saved as a DBM file can still be
    // checked without --fix.
    if (RefusedProgramsOnly(data, io)) return kExitUsage;
    // Changes data.db in place, so the file written next and the check further down both see the
    // repaired list.
    repaired = RepairList(data.db).Describe();
    if (WriteDbmOutput(*parsed.Value("-o"), data, io, BackupOf(parsed)) != kExitOk) {
      return kExitUsage;
    }
  }
  const CheckReport report = CheckList(data.db);
  if (parsed.Has("--json")) {
    std::fputs(FindingsJson(report, parsed.operands.front(), repaired).c_str(), io.out);
  } else {
    if (repaired) std::fprintf(io.out, "%s\n", repaired->c_str());
    PrintFindings(report, io.out);
  }
  // Buffered output may fail only when it is flushed, on a full disk for example; ferror also
  // catches an earlier failed write. Without this test a lost report could still end with 0.
  if (std::fflush(io.out) != 0 || std::ferror(io.out)) return kExitUsage;
  return report.Errors(parsed.Has("--strict")) > 0 ? kExitFailed : kExitOk;
}

}  // namespace

extern const Command kCheckCommand = {
    "check",
    "tivane-cli check FILE [--strict] [--json] [--fix -o OUT.DBM [--no-backup]]\n"
    "    [--sat POSITION]... [--services-without-pids] [--include-dvbs2] [--encoding NAME]",
    "Prints every finding (error, warning or note) with its list, row, name and field, then\n"
    "the counts. Exit 0 without errors, 1 with errors (--strict: with errors or warnings),\n"
    "2 when FILE cannot be read or on a usage error. --fix removes what no longer links up\n"
    "and exact repeats (the first is kept), writes the result to OUT.DBM and checks that.\n"
    "A channel list is read as convert reads it, with the same options. --json prints one\n"
    "JSON document with the counts and every finding.",
    "tivane-cli check channels.DBM --strict",
    RunCheck,
};

}  // namespace tivane::cli
