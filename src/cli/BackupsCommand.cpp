// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli backups: the copies kept before files were written over, newest first.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/JsonWriter.h"
#include "files/Backups.h"

namespace tivane::cli {

// Lists the copies in the default backup folder and loads each one to count what it holds.
// RunBackups collects all rows first and then hands them to one of two writers, plain text or
// JSON, whose result decides the exit code. The command is declared ahead because RunBackups names
// it in its error reports, while its definition at the end needs RunBackups.
extern const Command kBackupsCommand;

namespace {

// Programs are TV and radio added together.
struct Counts {
  int satellites = 0;
  int transponders = 0;
  int programs = 0;
};

struct BackupRow {
  BackupEntry entry;
  std::optional<Counts> counts;  // nothing when the copy cannot be read
};

// Zero padding gives a fixed width, so these texts sort by time; with a four-digit year they take
// 19 characters of the 32.
std::string TimeText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

// Each copy is one line of five fields parted by tabs: time, size, counts, file name, path.
bool WriteText(const std::string& folder, const std::vector<BackupRow>& rows, std::FILE* out) {
  std::fprintf(out, "folder: %s\n", folder.c_str());
  for (const BackupRow& row : rows) {
    const BackupEntry& e = row.entry;
    std::fprintf(out, "%s\t%llu\t", TimeText(e.time).c_str(),
                 static_cast<unsigned long long>(e.size));
    if (row.counts) {
      std::fprintf(out, "%d/%d/%d", row.counts->satellites, row.counts->transponders,
                   row.counts->programs);
    } else {
      // Keeps the third field filled, so that the name and path stay in their columns for a
      // script.
      std::fprintf(out, "-");
    }
    std::fprintf(out, "\t%s\t%s\n", e.fileName.c_str(), e.path.c_str());
  }
  // Output is buffered, so a write error such as a full disk may show only at the flush.
  return std::fflush(out) == 0;
}

bool WriteJson(const std::string& folder, const std::vector<BackupRow>& rows, std::FILE* out) {
  JsonWriter json;
  json.BeginObject().Member("folder", folder).Key("backups").BeginArray();
  for (const BackupRow& row : rows) {
    const BackupEntry& e = row.entry;
    json.BeginObject().Member("time", TimeText(e.time)).Member("size", e.size);
    json.Member("file", e.fileName).Member("path", e.path);
    // When this is false the three count members are left out, not written as 0.
    json.Member("readable", row.counts.has_value());
    if (row.counts) {
      json.Member("satellites", row.counts->satellites);
      json.Member("transponders", row.counts->transponders);
      json.Member("programs", row.counts->programs);
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.WriteTo(out);
}

int RunBackups(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  // A status means that the command ends here with it; without one the arguments were parsed and
  // the run goes on.
  if (const auto status = ParseCommandArgs(kBackupsCommand, args, {{"--json", false}}, parsed, io)) {
    return *status;
  }
  if (parsed.operands.size() > 1) return UsageError(kBackupsCommand, "give at most one NAME", io);
  const std::string folder = DefaultBackupFolder();
  // A path names the file by its own name, as the copies do.
  std::string name = parsed.operands.empty() ? std::string() : parsed.operands.front();
  // "lists/KANAL.DBM" becomes "KANAL.DBM". A path that ends in a slash leaves an empty name, the
  // same as giving no NAME.
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  std::vector<BackupRow> rows;
  for (const BackupEntry& e : ListBackups(folder, name)) {
    // New for each copy, so the counts of one do not add to those of the next.
    LoadedData data;
    BackupRow row{e, std::nullopt};
    // A copy that fails to load still gets its row, without counts, and does not change the exit
    // code.
    if (AppendInput(e.path, data, io).loaded) {
      row.counts = Counts{data.db.SatelliteCount(), data.db.TransponderCount(),
                          data.db.TvCount() + data.db.RadioCount()};
    }
    rows.push_back(std::move(row));
  }
  const bool written =
      parsed.Has("--json") ? WriteJson(folder, rows, io.out) : WriteText(folder, rows, io.out);
  return written ? kExitOk : kExitFailed;
}

}  // namespace

// A const at namespace scope is local to its source file by default; extern makes the command
// visible to others.
extern const Command kBackupsCommand = {
    "backups",
    "tivane-cli backups [NAME] [--json]",
    "",
    "tivane-cli backups KANAL.DBM",
    RunBackups,
};

}  // namespace tivane::cli
