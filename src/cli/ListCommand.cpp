// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli list: one table of a database file, each cell as the list view shows it.
#include <array>
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/TableWriter.h"
#include "db/ListTables.h"

namespace tivane::cli {

extern const Command kListCommand;

namespace {

template <size_t N>
std::array<std::string, N> Titles(const std::array<ColumnSpec, N>& columns) {
  std::array<std::string, N> titles;
  for (size_t i = 0; i < N; ++i) titles[i] = columns[i].title;
  return titles;
}

void WriteSatellites(const ChannelDatabase& db, TableWriter& out) {
  out.Row(Titles(SatelliteColumns()));
  int row = 0;
  for (const SatelliteRecord& r : db.Satellites()) out.Row(SatelliteCells(r, row++));
}

void WriteTransponders(const ChannelDatabase& db, TableWriter& out) {
  out.Row(Titles(TransponderColumns()));
  int row = 0;
  for (const TransponderRecord& r : db.Transponders()) out.Row(TransponderCells(r, row++));
}

// The "All Prog" table of one program list.
void WritePrograms(const ChannelDatabase& db, ProgramListKind kind, TableWriter& out) {
  out.Row(Titles(ProgramColumns()));
  int row = 0;
  ProgramFilter all;
  all.list = kind;
  for (ProgramNode node : ProgramRows(db, all)) {
    out.Row(ProgramCells(*node, row++));
  }
}

int RunList(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  if (const auto status =
          ParseCommandArgs(kListCommand, args, {{"--table", true}, {"--csv", false}}, parsed, io)) {
    return *status;
  }
  if (parsed.operands.empty()) return UsageError(kListCommand, "FILE is needed", io);
  if (parsed.operands.size() > 1) return UsageError(kListCommand, "only one FILE can be listed", io);
  const std::string& path = parsed.operands.front();
  const std::string table = parsed.Value("--table").value_or("");
  if (table != "sat" && table != "tp" && table != "tv" && table != "radio") {
    return UsageError(kListCommand, table.empty() ? "--table is needed" : "unknown table " + table,
                      io);
  }

  LoadedData data;
  const InputResult r = AppendInput(path, data, io.err);
  const std::string line = r.Describe(path);
  if (!line.empty()) std::fprintf(io.err, "%s\n", line.c_str());
  if (!r.loaded) return kExitFailed;

  TableWriter out(io.out, parsed.Has("--csv"));
  if (table == "sat") {
    WriteSatellites(data.db, out);
  } else if (table == "tp") {
    WriteTransponders(data.db, out);
  } else {
    WritePrograms(data.db, table == "tv" ? ProgramListKind::Tv : ProgramListKind::Radio, out);
  }
  return std::fflush(io.out) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kListCommand = {
    "list",
    "tivane-cli list FILE --table sat|tp|tv|radio [--csv]",
    "",
    "tivane-cli list channels.DBM --table tv --csv > tv.csv",
    RunList,
};

}  // namespace tivane::cli
