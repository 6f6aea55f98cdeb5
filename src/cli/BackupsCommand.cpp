// tivane-cli backups: the copies kept before files were written over, newest first.
#include <cstdio>

#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "files/Backups.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli backups [NAME]";

int RunBackups(const std::vector<std::string>& args) {
  if (args.size() > 1 || (args.size() == 1 && (args[0].empty() || args[0][0] == '-'))) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kExitUsage;
  }
  const std::string folder = DefaultBackupFolder();
  // A path names the file by its own name, as the copies do.
  std::string name = args.empty() ? std::string() : args[0];
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  std::printf("folder: %s\n", folder.c_str());
  for (const BackupEntry& e : ListBackups(folder, name)) {
    LoadedData data;
    const bool loaded = AppendInput(e.path, data).loaded;
    const LocalTime& t = e.time;
    std::printf("%04d-%02d-%02d %02d:%02d:%02d\t%llu\t", t.year, t.month, t.day, t.hour, t.minute,
                t.second, static_cast<unsigned long long>(e.size));
    if (loaded) {
      std::printf("%d/%d/%d", data.db.SatelliteCount(), data.db.TransponderCount(),
                  data.db.TvCount() + data.db.RadioCount());
    } else {
      std::printf("-");
    }
    std::printf("\t%s\t%s\n", e.fileName.c_str(), e.path.c_str());
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kBackupsCommand = {
    "backups",
    "tivane-cli backups [NAME]",
    "tivane-cli backups KANAL.DBM",
    RunBackups,
};

}  // namespace tivane::cli
