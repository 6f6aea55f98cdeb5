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
namespace {

constexpr const char* kUsage = "usage: tivane-cli make-default INPUT... -o FOLDER";

int RunMakeDefault(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<InputsToFolder> parsed = ParseInputsToFolder(args, {}, error);
  if (!parsed) {
    std::fprintf(stderr, "tivane-cli make-default: %s\n%s\n", error.c_str(), kUsage);
    return kExitUsage;
  }
  LoadedData data;
  if (!AppendInputs(parsed->inputs, data)) return kExitFailed;
  CliReporter reporter;
  const MakeDefaultResult result =
      ExportDefaultDatabase(data.db, parsed->folder, CliClock(), reporter);
  for (const std::string& path : result.written) std::printf("%s\n", path.c_str());
  return result.succeeded ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kMakeDefaultCommand = {
    "make-default",
    "tivane-cli make-default INPUT... -o FOLDER",
    "tivane-cli make-default channels.DBM -o firmware/",
    RunMakeDefault,
};

}  // namespace tivane::cli
