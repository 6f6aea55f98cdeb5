// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli backups: the copies kept before files were written over, newest first.
#include <cstdio>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "files/Backups.h"

namespace tivane::cli {

extern const Command kBackupsCommand;

namespace {

int RunBackups(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kBackupsCommand, args, {}, parsed, io)) return *status;
  if (parsed.operands.size() > 1) return UsageError(kBackupsCommand, "give at most one NAME", io);
  const std::string folder = DefaultBackupFolder();
  // A path names the file by its own name, as the copies do.
  std::string name = parsed.operands.empty() ? std::string() : parsed.operands.front();
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  std::fprintf(io.out, "folder: %s\n", folder.c_str());
  for (const BackupEntry& e : ListBackups(folder, name)) {
    LoadedData data;
    const bool loaded = AppendInput(e.path, data, io.err).loaded;
    const LocalTime& t = e.time;
    std::fprintf(io.out, "%04d-%02d-%02d %02d:%02d:%02d\t%llu\t", t.year, t.month, t.day, t.hour,
                 t.minute, t.second, static_cast<unsigned long long>(e.size));
    if (loaded) {
      std::fprintf(io.out, "%d/%d/%d", data.db.SatelliteCount(), data.db.TransponderCount(),
                   data.db.TvCount() + data.db.RadioCount());
    } else {
      std::fprintf(io.out, "-");
    }
    std::fprintf(io.out, "\t%s\t%s\n", e.fileName.c_str(), e.path.c_str());
  }
  return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kBackupsCommand = {
    "backups",
    "tivane-cli backups [NAME]",
    "",
    "tivane-cli backups KANAL.DBM",
    RunBackups,
};

}  // namespace tivane::cli
