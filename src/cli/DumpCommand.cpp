// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli dump: the developer dumps of the four lists of the loaded inputs, as byte-list text
// or as raw records, written into a folder.
#include <cstdio>

#include "cli/CliClock.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/InputsToFolder.h"
#include "export/DevExports.h"

namespace tivane::cli {

// Loads the inputs into one database and writes its developer dumps into a folder, as text or
// binary. RunDump settles the arguments first, then loads, then makes the folder, so an input that
// fails to load leaves no new folder behind. Success is judged by how many paths the export
// returns.
extern const Command kDumpCommand;

namespace {

// Must equal the number of files a complete RunDevExport returns, or a full dump would count as a
// failure.
constexpr size_t kDumpFiles = 4;

int RunDump(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseInputsToFolder(kDumpCommand, args, {"--text", "--bin"}, parsed, io)) {
    return *status;
  }
  // True when both options or neither was given.
  if (parsed.Has("--text") == parsed.Has("--bin")) {
    return UsageError(kDumpCommand, "give one of --text and --bin", io);
  }
  LoadedData data;
  if (!AppendInputs(parsed.operands, data, io)) return kExitFailed;
  const std::string folder = *parsed.Value("-o");
  if (!MakeOutputFolder(folder, io)) return kExitFailed;
  const DevExportKey key = parsed.Has("--text") ? DevExportKey::T : DevExportKey::B;
  std::string error;
  const std::vector<std::string> written =
      RunDevExport(data.db, key, folder, CliClock(io.err), TransponderOrder::AsListed, &error);
  // Files that were written are listed even when others failed; with 3 paths returned, the error
  // below speaks of 1 of the 4.
  for (const std::string& path : written) std::fprintf(io.out, "%s\n", path.c_str());
  if (written.size() != kDumpFiles) {
    std::fprintf(io.err, "tivane-cli dump: %zu of the %zu files could not be written into %s (%s)\n",
                 kDumpFiles - written.size(), kDumpFiles, folder.c_str(), error.c_str());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

extern const Command kDumpCommand = {
    "dump",
    "tivane-cli dump INPUT... (--text | --bin) -o FOLDER",
    "Writes four files into FOLDER, so -o - (standard output) is not taken.",
    "tivane-cli dump channels.DBM --text -o dumps/",
    RunDump,
};

}  // namespace tivane::cli
