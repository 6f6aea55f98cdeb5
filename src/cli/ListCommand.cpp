// tivane-cli list: one table of a database file, each cell as the list view shows it.
#include <array>
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/InputLoader.h"
#include "cli/TableWriter.h"
#include "db/ListTables.h"

namespace tivane::cli {
namespace {

constexpr const char* kUsage = "usage: tivane-cli list FILE --table sat|tp|tv|radio [--csv]";

int UsageError(const std::string& what) {
  std::fprintf(stderr, "tivane-cli list: %s\n%s\n", what.c_str(), kUsage);
  return kExitUsage;
}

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
  TransponderLookup lookup;
  int row = 0;
  ProgramFilter all;
  all.list = kind;
  for (ProgramNode node : ProgramRows(db, all, lookup)) {
    out.Row(ProgramCells(*node, row++));
  }
}

int RunList(const std::vector<std::string>& args) {
  std::string path, table;
  bool csv = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--csv") {
      csv = true;
    } else if (args[i] == "--table") {
      if (i + 1 >= args.size()) return UsageError("--table needs sat, tp, tv or radio");
      table = args[++i];
    } else if (!args[i].empty() && args[i][0] == '-') {
      return UsageError("unknown option " + args[i]);
    } else if (path.empty()) {
      path = args[i];
    } else {
      return UsageError("only one FILE can be listed");
    }
  }
  if (path.empty()) return UsageError("FILE is needed");
  if (table != "sat" && table != "tp" && table != "tv" && table != "radio") {
    return UsageError(table.empty() ? "--table is needed" : "unknown table " + table);
  }

  LoadedData data;
  const InputResult r = AppendInput(path, data);
  if (!r.message.empty()) std::fprintf(stderr, "%s\n", r.Describe(path).c_str());
  if (!r.loaded) return kExitFailed;

  TableWriter out(stdout, csv);
  if (table == "sat") {
    WriteSatellites(data.db, out);
  } else if (table == "tp") {
    WriteTransponders(data.db, out);
  } else {
    WritePrograms(data.db, table == "tv" ? ProgramListKind::Tv : ProgramListKind::Radio, out);
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kListCommand = {
    "list",
    "tivane-cli list FILE --table sat|tp|tv|radio [--csv]",
    "tivane-cli list channels.DBM --table tv --csv > tv.csv",
    RunList,
};

}  // namespace tivane::cli
