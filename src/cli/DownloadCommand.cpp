// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli download: reads the receiver's database with From DVB and saves it as a DBM file.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/DbmOutput.h"
#include "cli/TransferRunner.h"
#include "common/InputBytes.h"
#include "files/DbmLayout.h"
#include "files/DbmSave.h"
#include "files/DbmTemplate.h"

namespace tivane::cli {

extern const Command kDownloadCommand;

namespace {

// Why the downloaded database could not be saved as `path`, or nothing when it can: checked
// before the port opens, so that a long download is never thrown away at its end.
std::optional<std::string> WhyNotWritable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path out(path);
  if (fs::is_directory(out, error)) return std::string("it is a folder");
  const fs::path folder = out.has_parent_path() ? out.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) {
    return "the folder " + folder.string() + " does not exist";
  }
  if (::access(folder.c_str(), W_OK) != 0) {
    return "the folder " + folder.string() + " cannot be written: " + std::strerror(errno);
  }
  return std::nullopt;
}

// The template given with --template, checked before the transfer so that a bad one costs no
// download: `dbmTemplate` holds it (nothing without the option); false when it cannot be read
// or is no DBM file, which is said.
bool ReadTemplate(const std::optional<std::string>& path, std::optional<DbmTemplate>& dbmTemplate,
                  Console& io) {
  if (!path) return true;
  // A device or a pipe is read no further than the largest DBM file.
  InputBytes input = ReadInputOnce(*path, dbm::kLargestFile);
  if (!input.Read()) {
    std::fprintf(io.err, "tivane-cli download: %s\n", input.error.c_str());
    return false;
  }
  std::string why;
  dbmTemplate = DbmTemplate::FromBytes(std::move(input.bytes), &why);
  if (!dbmTemplate) {
    std::fprintf(io.err, "tivane-cli download: %s is not a DBM file: %s\n", path->c_str(),
                 why.c_str());
    return false;
  }
  return true;
}

// Saves what was received as `out` and says what was saved, and what did not fit.
int SaveReceived(ChannelDatabase& db, const std::string& out,
                 std::optional<DbmTemplate>& dbmTemplate, Backup backup, Console& io) {
  const int received = db.SatelliteCount() + db.TransponderCount() + db.TvCount() + db.RadioCount();
  const DbmSaveResult saved = SaveDbmFile(out, db, dbmTemplate ? &*dbmTemplate : nullptr, backup);
  if (!saved.written) {
    PrintSaveFailure(io, out, saved);
    return kExitFailed;
  }
  PrintSummary(io, saved.message);
  const int written = saved.satellitesWritten + saved.transpondersWritten + saved.programsWritten;
  if (written < received) {
    // More than a DBM file holds: say what did not fit instead of success alone.
    PrintError(io, std::to_string(received - written) + " of the " + std::to_string(received) +
                       " records received were left out (the file holds " +
                       std::to_string(saved.satellitesWritten) + " satellites, " +
                       std::to_string(saved.transpondersWritten) + " transponders and " +
                       std::to_string(saved.programsWritten) + " programs)");
  }
  PrintSummary(io, std::to_string(saved.satellitesWritten) + " satellites, " +
                       std::to_string(saved.transpondersWritten) + " transponders, " +
                       std::to_string(saved.programsWritten) + " programs saved to " + out);
  return kExitOk;
}

int RunDownload(const std::vector<std::string>& args, Console& io) {
  std::vector<OptionSpec> specs = kTransferOptions;
  specs.insert(specs.end(), {{"-o", true}, {"--template", true}, kNoBackupOption});
  ParsedArgs parsed;
  if (const auto status = ParseCommandArgs(kDownloadCommand, args, specs, parsed, io)) {
    return *status;
  }
  const auto port = PortOf(kDownloadCommand, parsed, io);
  if (!port) return kExitUsage;
  const auto timing = TimingOf(kDownloadCommand, parsed, io);
  if (!timing) return kExitUsage;
  const std::optional<std::string> out = parsed.Value("-o");
  if (!out || !parsed.operands.empty()) {
    std::fprintf(io.err,
                 "tivane-cli download: give the output as -o OUT.DBM (and at most --template "
                 "FILE; see tivane-cli download --help)\n");
    return kExitUsage;
  }
  if (const auto why = WhyNotWritable(*out)) {
    std::fprintf(io.err, "tivane-cli download: cannot save to %s: %s\n", out->c_str(),
                 why->c_str());
    return kExitFailed;
  }
  std::optional<DbmTemplate> dbmTemplate;
  if (!ReadTemplate(parsed.Value("--template"), dbmTemplate, io)) return kExitFailed;

  ChannelDatabase db;
  const int status = RunTransfer(link::TransferKind::Download, *port, &db, io,
                                 ServiceLogEntryOf(parsed, {{}, *out}), {}, {}, *timing);
  if (status != kExitOk) return status;
  return SaveReceived(db, *out, dbmTemplate, BackupOf(parsed), io);
}

}  // namespace

extern const Command kDownloadCommand = {
    "download",
    "tivane-cli download (--port DEVICE | --com N) -o OUT.DBM [--template FILE] [--no-backup]\n"
    "                    [--timeout SECONDS] [--label TEXT]",
    "",
    "tivane-cli download --com 1 -o receiver.DBM",
    RunDownload,
};

}  // namespace tivane::cli
