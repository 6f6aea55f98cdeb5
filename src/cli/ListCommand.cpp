// SPDX-License-Identifier: GPL-3.0-or-later
// tivane-cli list: one table of a database file, each cell as the list view shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/InputLoader.h"
#include "cli/JsonWriter.h"
#include "cli/TableWriter.h"
#include "common/Latin1.h"
#include "db/ListTables.h"

namespace tivane::cli {

// Turns one database file into one printed table. RunList checks the arguments and loads the file,
// then ReadTable picks the columns, records and cell function for the chosen name and TableOf
// copies them into a Table of plain strings. WriteText and WriteJson both start from that Table,
// so neither needs to know the database. The declaration stands ahead of the definition because
// RunList names kListCommand in its usage errors while kListCommand itself holds RunList.
extern const Command kListCommand;

namespace {

// One table: its column titles and the cells of each row, as the list view shows them.
struct Table {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;
};

// Works for each kind of record: cells is called with the record and its position, counted from 0
// in the order of records, and may return its own container type, since the cells are copied out
// as a range.
template <typename Columns, typename Records, typename CellsOf>
Table TableOf(const Columns& columns, const Records& records, CellsOf cells) {
  Table table;
  for (const ColumnSpec& c : columns) table.titles.push_back(c.title);
  int row = 0;
  for (const auto& record : records) {
    const auto rowCells = cells(record, row++);
    table.rows.emplace_back(rowCells.begin(), rowCells.end());
  }
  return table;
}

Table ReadTable(const ChannelDatabase& db, const std::string& name) {
  if (name == "sat") return TableOf(SatelliteColumns(), db.Satellites(), SatelliteCells);
  if (name == "tp") return TableOf(TransponderColumns(), db.Transponders(), TransponderCells);
  // The "All Prog" table of one program list.
  ProgramFilter all;
  // Only tv and radio get this far, because RunList has refused other names; a name added there
  // without a branch here would be listed as radio.
  all.list = name == "tv" ? ProgramListKind::Tv : ProgramListKind::Radio;
  return TableOf(ProgramColumns(), ProgramRows(db, all),
                 [](ProgramNode node, int row) { return ProgramCells(*node, row); });
}

bool WriteText(const Table& table, bool csv, std::FILE* out) {
  TableWriter writer(out, csv);
  writer.Row(table.titles);
  for (const std::vector<std::string>& row : table.rows) writer.Row(row);
  return std::fflush(out) == 0;
}

// One object per row, its members named by the column titles; the cells' ISO-8859-1 as UTF-8.
bool WriteJson(const Table& table, const std::string& path, const std::string& name,
               std::FILE* out) {
  JsonWriter json;
  json.BeginObject().Member("file", path).Member("table", name).Key("records").BeginArray();
  for (const std::vector<std::string>& row : table.rows) {
    json.BeginObject();
    // Cells are paired with titles by position, so a row must not have more cells than there are
    // titles. Only the cells are converted; the titles go out as they are.
    for (size_t i = 0; i < row.size(); ++i) json.Member(table.titles[i], Latin1ToUtf8(row[i]));
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.WriteTo(out);
}

int RunList(const std::vector<std::string>& args, Console& io) {
  ParsedArgs parsed;
  const std::vector<OptionSpec> specs = {{"--table", true}, {"--csv", false}, {"--json", false}};
  if (const auto status = ParseCommandArgs(kListCommand, args, specs, parsed, io)) return *status;
  if (parsed.operands.empty()) return UsageError(kListCommand, "FILE is needed", io);
  if (parsed.operands.size() > 1) return UsageError(kListCommand, "only one FILE can be listed", io);
  if (parsed.Has("--csv") && parsed.Has("--json")) {
    return UsageError(kListCommand, "give at most one of --csv and --json", io);
  }
  const std::string& path = parsed.operands.front();
  const std::string table = parsed.Value("--table").value_or("");
  // A missing --table matches none of the four names either, so this one test refuses it along
  // with unknown names, before the file is read.
  if (table != "sat" && table != "tp" && table != "tv" && table != "radio") {
    return UsageError(kListCommand, table.empty() ? "--table is needed" : "unknown table " + table,
                      io);
  }

  LoadedData data;
  const InputResult r = AppendInput(path, data, io);
  const std::string line = DescribeInput(r, path);
  // The line is printed whether or not the input was loaded; only r.loaded below decides if the
  // command goes on.
  if (!line.empty()) PrintError(io, line);
  if (!r.loaded) return kExitFailed;

  const Table rows = ReadTable(data.db, table);
  // RunList has already refused --csv together with --json, so with neither given WriteText gets
  // false and writes the plain table.
  const bool written = parsed.Has("--json") ? WriteJson(rows, path, table, io.out)
                                            : WriteText(rows, parsed.Has("--csv"), io.out);
  return written ? kExitOk : kExitFailed;
}

}  // namespace

extern const Command kListCommand = {
    "list",
    "tivane-cli list FILE --table sat|tp|tv|radio [--csv | --json]",
    "--json writes one object per record, its members named by the column titles.",
    "tivane-cli list channels.DBM --table tv --csv > tv.csv",
    RunList,
};

}  // namespace tivane::cli
