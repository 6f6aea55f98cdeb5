// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli convert: loads every input into one database and saves it as a DBM file.
#include <cstdio>
#include <string>

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DbmOutput.h"
#include "cli/ImportArgs.h"
#include "cli/InputLoader.h"
#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/DbmSave.h"

namespace tivane::cli {

// Checks the whole command line first, then appends the inputs to one LoadedData, adds the
// template if one is named, and writes the result. The write is the last step, so a usage error, a
// failed input or a bad template ends the job before the output is touched. Usage errors give 2,
// and inputs or templates that cannot be used give 1. The Command object is declared ahead of its
// definition because RunConvert passes it to the parser and to the usage errors.
extern const Command kConvertCommand;

namespace {

// The DBM file named by --template, or nothing (with a line on stderr).
std::optional<DbmTemplate> ReadTemplate(const std::string& path, const Console& io) {
  // A device or a pipe is read no further than the largest DBM file.
  InputBytes input = ReadInputOnce(path, dbm::kLargestFile);
  if (!input.Read()) {
    PrintError(io, input.error);
    return std::nullopt;
  }
  std::string why;
  // The bytes are moved out of `input`, so it must not be read for them afterwards; `why` is used
  // only when no template comes back.
  std::optional<DbmTemplate> t = DbmTemplate::FromBytes(std::move(input.bytes), &why);
  if (!t) PrintError(io, path + ": Invalid database file! (" + why + ")");
  return t;
}

int RunConvert(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  std::vector<OptionSpec> specs = {{"-o", true}, {"--template", true}, kNoBackupOption};
  // The import options come from the same list that check adds, so both commands accept the same
  // ones.
  for (const OptionSpec& spec : ImportOptionSpecs()) specs.push_back(spec);
  if (const auto status = ParseCommandArgs(kConvertCommand, args, specs, parsed, io)) {
    return *status;
  }
  ImportOptions options;
  if (const auto status = ImportOptionsOf(kConvertCommand, parsed, options, io)) return *status;
  const std::vector<std::string>& inputs = parsed.operands;
  // A missing -o and an -o with an empty value both become "", so the single test below refuses
  // either.
  const std::string out = parsed.Value("-o").value_or("");
  const std::optional<std::string> templatePath = parsed.Value("--template");
  // Comes after ParseCommandArgs, which lets --help succeed without an INPUT or -o.
  if (inputs.empty()) return UsageError(kConvertCommand, "at least one INPUT is needed", io);
  if (out.empty()) return UsageError(kConvertCommand, "-o OUT.DBM is needed", io);

  LoadedData data;
  if (!AppendInputs(inputs, data, io, options)) return kExitFailed;
  if (RefusedProgramsOnly(data, io)) return kExitFailed;
  if (templatePath) {
    // Assigned after loading, so the named file replaces any template the inputs left in `data`.
    // If it cannot be read the job stops, and nothing is written without the template that was
    // asked for.
    data.dbmTemplate = ReadTemplate(*templatePath, io);
    if (!data.dbmTemplate) return kExitFailed;
  }

  // The writer's status is passed on as it is, whereas check turns a failed write into 2.
  return WriteDbmOutput(out, data, io, BackupOf(parsed));
}

}  // namespace

extern const Command kConvertCommand = {
    "convert",
    "tivane-cli convert INPUT... -o OUT.DBM [--template FILE] [--no-backup] [--sat POSITION]...\n"
    "    [--services-without-pids] [--include-dvbs2] [--encoding NAME]",
    "INPUT is a DBM file, a database image, a SatcoDX list, a satellites.xml, a VDR\n"
    "channels.conf or a DVB scan table, recognised by its content. --sat keeps only the\n"
    "satellites at those positions (19.2E, 0.8W, 30W; a scan table takes the first as its\n"
    "own); --services-without-pids imports SatcoDX programs that carry no PIDs with PIDs\n"
    "8191; --include-dvbs2 imports DVB-S2 transponders too; --encoding names the character\n"
    "set of the lists' names (utf-8, latin1, cp1252, iso-8859-N). -o - writes the file to\n"
    "standard output.",
    "tivane-cli convert astra.DBM hotbird.bin -o combined.DBM",
    RunConvert,
};

}  // namespace tivane::cli
