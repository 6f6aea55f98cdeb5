// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli make-default: the firmware's default channel list (two C sources and a programs
// image) of the loaded inputs, written into a folder.
#include <cstdio>

#include "cli/BackupOption.h"
#include "cli/CliClock.h"
#include "cli/CliReporter.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/InputsToFolder.h"
#include "export/MakeDefault.h"

namespace tivane::cli {

extern const Command kMakeDefaultCommand;

namespace {

int RunMakeDefault(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseInputsToFolder(kMakeDefaultCommand, args, {kNoBackupOption.name}, parsed, io)) {
    return *status;
  }
  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io)) return kExitFailed;
  const std::string folder = *parsed.Value("-o");
  if (!MakeOutputFolder(folder, io)) return kExitFailed;
  CliReporter reporter(io);
  const MakeDefaultResult result = ExportDefaultDatabase(
      data.db, folder, CliClock(io.err), reporter, TransponderOrder::AsListed, BackupOf(parsed));
  for (const std::string& path : result.written) std::fprintf(io.out, "%s\n", path.c_str());
  // The reason is printed unless the export's own message was that reason (a refused backup).
  if (!result.succeeded && !result.error.empty() && result.error != reporter.LastError()) {
    PrintError(io, result.error);
  }
  return result.succeeded ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kMakeDefaultCommand = {
    "make-default",
    "tivane-cli make-default INPUT... -o FOLDER [--no-backup]",
    "",
    "tivane-cli make-default channels.DBM -o firmware/",
    RunMakeDefault,
};

}  // namespace tivane::cli
