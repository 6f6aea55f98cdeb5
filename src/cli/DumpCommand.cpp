// tivane-cli dump: the developer dumps of the four lists of the loaded inputs, as byte-list text
// or as raw records, written into a folder.
#include <cstdio>

#include "cli/CliClock.h"
#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/InputsToFolder.h"
#include "export/DevExports.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli dump INPUT... (--text | --bin) -o FOLDER";
constexpr size_t kDumpFiles = 4;

int RunDump(const std::vector<std::string>& args) {
  std::string error;
  std::optional<InputsToFolder> parsed = ParseInputsToFolder(args, {"--text", "--bin"}, error);
  if (parsed && parsed->flags.size() != 1) {
    error = "give one of --text and --bin";
    parsed.reset();
  }
  if (!parsed) {
    std::fprintf(stderr, "tivane-cli dump: %s\n%s\n", error.c_str(), kUsage);
    return kExitUsage;
  }
  LoadedData data;
  if (!AppendInputs(parsed->inputs, data)) return kExitFailed;
  const DevExportKey key = parsed->flags.count("--text") ? DevExportKey::T : DevExportKey::B;
  const std::vector<std::string> written = RunDevExport(data.db, key, parsed->folder, CliClock());
  for (const std::string& path : written) std::printf("%s\n", path.c_str());
  if (written.size() != kDumpFiles) {
    std::fprintf(stderr, "tivane-cli dump: %zu of the %zu files could not be written into %s\n",
                 kDumpFiles - written.size(), kDumpFiles, parsed->folder.c_str());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

extern const Command kDumpCommand = {
    "dump",
    "tivane-cli dump INPUT... (--text | --bin) -o FOLDER",
    "tivane-cli dump channels.DBM --text -o dumps/",
    RunDump,
};

}  // namespace tivane::cli
