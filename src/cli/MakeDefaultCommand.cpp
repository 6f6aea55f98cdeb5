// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli make-default: the firmware's default channel list (two C sources and a programs
// image) of the loaded inputs, written into a folder.
#include <cstdio>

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
  if (const auto status = ParseInputsToFolder(kMakeDefaultCommand, args, {}, parsed, io)) {
    return *status;
  }
  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io.err)) return kExitFailed;
  CliReporter reporter(io.err);
  const MakeDefaultResult result =
      ExportDefaultDatabase(data.db, *parsed.Value("-o"), CliClock(io.err), reporter);
  for (const std::string& path : result.written) std::fprintf(io.out, "%s\n", path.c_str());
  if (!result.succeeded) std::fprintf(io.err, "%s\n", result.error.c_str());
  return result.succeeded ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kMakeDefaultCommand = {
    "make-default",
    "tivane-cli make-default INPUT... -o FOLDER",
    "",
    "tivane-cli make-default channels.DBM -o firmware/",
    RunMakeDefault,
};

}  // namespace tivane::cli
