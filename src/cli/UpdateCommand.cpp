// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli update: brings the transponders of a list up to date from a newer list of any kind,
// keeping every program, its place, favourites, lock and skip.
#include <cstdio>
#include <string>

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/ImportArgs.h"
#include "cli/InputLoader.h"
#include "db/SatellitePlace.h"
#include "db/TransponderUpdate.h"

namespace tivane::cli {

// Compares the transponders of one list with those of a newer one, prints the differences and,
// unless it is a dry run, applies the chosen ones and writes a DBM. A single UpdatePlan carries
// the work: it is computed from the two loaded lists, Choose marks its entries from the flags,
// PrintPlan shows them with those marks, and ApplyTransponderUpdate receives the same plan. The
// steps must keep that order, since the printed list shows the marks Choose has set. Only the
// older list is changed and saved.
extern const Command kUpdateCommand;

namespace {

// Sets what is applied from the flags: new and changed ones unless turned off, gone ones when asked.
void Choose(UpdatePlan& plan, bool addNew, bool applyChanges, bool removeGone) {
  for (TransponderChange& c : plan.changes) {
    switch (c.kind) {
      case TransponderChange::Kind::New:
        c.apply = addNew;
        break;
      case TransponderChange::Kind::Changed:
        c.apply = applyChanges;
        break;
      case TransponderChange::Kind::Gone:
        c.apply = removeGone;
        break;
    }
  }
}

void PrintPlan(const UpdatePlan& plan, std::FILE* out) {
  // The counters are indexed by the value of Kind, so the closing line is right only while New,
  // Changed and Gone are 0, 1 and 2. Entries marked as not applied are counted too.
  int counts[3] = {0, 0, 0};
  for (const TransponderChange& c : plan.changes) {
    std::fprintf(out, "%s%s\n", DescribeChange(c).c_str(), c.apply ? "" : " [not applied]");
    ++counts[static_cast<int>(c.kind)];
  }
  std::fprintf(out, "%d new, %d changed, %d gone\n", counts[0], counts[1], counts[2]);
}

int RunUpdate(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  std::vector<OptionSpec> specs = {
      {"--from", true},          {"-o", true},          {"--dry-run", false},
      {"--add-new", false},      {"--no-add-new", false}, {"--apply-changes", false},
      {"--no-apply-changes", false}, {"--remove-gone", false}, kNoBackupOption};
  // The import options join this command's own, so that ImportOptionsOf can read them from the
  // same parsed arguments.
  for (const OptionSpec& spec : ImportOptionSpecs()) specs.push_back(spec);
  if (const auto status = ParseCommandArgs(kUpdateCommand, args, specs, parsed, io)) {
    return *status;
  }
  ImportOptions options;
  if (const auto status = ImportOptionsOf(kUpdateCommand, parsed, options, io)) return *status;
  if (parsed.operands.size() != 1) return UsageError(kUpdateCommand, "give one FILE", io);
  const std::optional<std::string> from = parsed.Value("--from");
  if (!from) return UsageError(kUpdateCommand, "--from LIST is needed", io);
  const bool dryRun = parsed.Has("--dry-run");
  // Only a real run needs a destination; a dry run returns before -o is looked at, so giving both
  // is accepted.
  if (!dryRun && !parsed.Has("-o")) {
    return UsageError(kUpdateCommand, "-o OUT.DBM is needed (or --dry-run)", io);
  }
  // --add-new and --apply-changes merely spell out the default: Choose is driven by the --no-
  // forms alone. The positive forms matter only here, where giving both is refused.
  if ((parsed.Has("--add-new") && parsed.Has("--no-add-new")) ||
      (parsed.Has("--apply-changes") && parsed.Has("--no-apply-changes"))) {
    return UsageError(kUpdateCommand, "an option and its --no- form contradict each other", io);
  }

  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io)) return kExitFailed;
  LoadedData newer;
  // The import options apply to the newer list only; FILE above is read without them.
  if (!AppendInputs({*from}, newer, io, options)) return kExitFailed;
  UpdatePlan plan = PlanTransponderUpdate(data.db, newer.db, options.positions);
  // A position that FILE does not have is reported and passed over; the run goes on with the
  // others and the exit status is not affected.
  for (int position : plan.unknownPositions) {
    PrintError(io, *from + ": " + FormatOrbitalPosition(position) +
                       " is not a satellite of " + parsed.operands.front() + "; left alone");
  }
  Choose(plan, !parsed.Has("--no-add-new"), !parsed.Has("--no-apply-changes"),
         parsed.Has("--remove-gone"));
  PrintPlan(plan, io.out);
  // The printed list is the whole result of a dry run, so output that cannot be flushed, for
  // example to a full disk, counts as a failure.
  if (dryRun) return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
  if (RefusedProgramsOnly(data, io)) return kExitFailed;
  const UpdateResult result = ApplyTransponderUpdate(data.db, plan);
  std::fprintf(io.out, "%s\n", result.Describe().c_str());
  // Programs go only along with a removed transponder, so each is named for the user to see what
  // the run has cost.
  for (const std::string& name : result.removedPrograms) {
    std::fprintf(io.out, "removed with its transponder: %s\n", name.c_str());
  }
  // Reaching the limit is no failure: the message is printed and the list is still written with
  // what did fit.
  if (result.limitReached) PrintError(io, "the 2000 transponders are used up; not every new one was added");
  // The value can be dereferenced because a dry run has returned by now and any other run without
  // -o was refused above.
  return WriteDbmOutput(*parsed.Value("-o"), data, io, BackupOf(parsed));
}

}  // namespace

extern const Command kUpdateCommand = {
    "update",
    "tivane-cli update FILE --from LIST (-o OUT.DBM | --dry-run) [--sat POSITION]...\n"
    "    [--no-add-new] [--no-apply-changes] [--remove-gone] [--no-backup] [--include-dvbs2]\n"
    "    [--encoding NAME]",
    "Compares the transponders of FILE's satellites with a newer LIST (satellites.xml, scan\n"
    "table, VDR, SatcoDX, DBM) by the imports' rule and prints the change list: new, changed\n"
    "(the new values) and gone (with the programs on each). New and changed ones are applied\n"
    "(--add-new, --apply-changes; --no-add-new, --no-apply-changes leave them), gone ones\n"
    "only with --remove-gone (their programs go with them and are named). Every program keeps\n"
    "its place, favourites, lock and skip; a changed transponder keeps its identity.\n"
    "--sat chooses the satellites; --dry-run prints only.",
    "tivane-cli update KANAL.DBM --from satellites.xml --sat 19.2E -o KANAL-new.DBM",
    RunUpdate,
};

}  // namespace tivane::cli
