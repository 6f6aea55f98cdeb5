// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/CliFixture.h"
#include "db/ListTables.h"
#include "files/DbmLoad.h"
#include "support/DatabaseBuilder.h"
#include "support/DbmBuilder.h"
#include "support/ImageBuilder.h"

namespace tivane {
namespace {

using testing::DbmBuilder;
using testing::MakeProgramSlot;
using testing::MakeSatelliteSlot;
using testing::MakeTransponderSlot;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteBytes;

// Runs the list command on small lists built in memory and compares its output with what the cell
// functions of the list view give for the same bytes. The expected tables are joined by Line and
// TitleLine, so titles and cell texts come from the shared column code and not from literals.
// Fixture feeds both sides: its bytes go into a file for the command and through
// LoadedAsTheWindowDoes for the expectation. The later tests use literal text to pin down what the
// cell functions cannot show: CSV quoting, escaping of control bytes, the JSON layout and the exit
// status.
template <typename Cells>
std::string Line(const Cells& cells) {
  std::string line;
  // The tab goes in front of a cell only once the line has text, so the cells 1 and A give "1\tA".
  // The first cell must therefore not be empty, or no tab would follow it.
  for (const auto& cell : cells) line += (line.empty() ? "" : "\t") + std::string(cell);
  return line + "\n";
}

template <size_t N>
std::string TitleLine(const std::array<ColumnSpec, N>& columns) {
  std::vector<std::string> titles;
  for (const ColumnSpec& c : columns) titles.push_back(c.title);
  return Line(titles);
}

// Satellites 0 and 1; the second TV program's transponder does not exist.
DbmBuilder Fixture() {
  DbmBuilder b;
  // Only transponder slots 0 and 1 are filled, so the 55 given to Lost points at nothing. Rai 1
  // behind it is then a row the TV table must not reach.
  b.Satellite(0, MakeSatelliteSlot("Astra 19.2E", 192))
      .Satellite(1, MakeSatelliteSlot("Hotbird", 130))
      .Transponder(0, MakeTransponderSlot(0, 11778))
      .Transponder(1, MakeTransponderSlot(1, 12111, 29900, 0))
      .Program(0, MakeProgramSlot("Das Erste", 0, 0))
      .Program(1, MakeProgramSlot("Lost", 0, 55))
      .Program(2, MakeProgramSlot("Rai 1", 1, 1))
      .Program(3, MakeProgramSlot("Bayern 3", 0, 0, ProgramSlot::kServiceRadio));
  return b;
}

// A failed load is reported with EXPECT, as the ASSERT macros need a function that returns void.
// The caller therefore still gets a database, possibly an empty one, and goes on with it.
ChannelDatabase LoadedAsTheWindowDoes(const std::vector<uint8_t>& bytes) {
  ChannelDatabase db;
  std::optional<DbmTemplate> t;
  EXPECT_TRUE(LoadDbmBytes(testing::AsFileBytes(bytes), DbmLoadMode::Append, db, t).Loaded());
  return db;
}

TEST(ListCommand, TablesShowTheListViewCells) {
  TempFolder folder;
  // The command and the expectation must start from the same bytes, so they are built once and
  // used twice.
  const std::vector<uint8_t> bytes = Fixture().Build();
  const std::string path = WriteBytes(folder, "in.DBM", bytes);
  const ChannelDatabase db = LoadedAsTheWindowDoes(bytes);

  std::string sat = TitleLine(SatelliteColumns());
  int row = 0;
  for (const SatelliteRecord& r : db.Satellites()) sat += Line(SatelliteCells(r, row++));
  std::string tp = TitleLine(TransponderColumns());
  row = 0;
  for (const TransponderRecord& r : db.Transponders()) tp += Line(TransponderCells(r, row++));
  // "All Prog" stops at the program whose transponder is missing.
  const std::string tv =
      TitleLine(ProgramColumns()) + Line(ProgramCells(db.TvPrograms().front(), 0));
  const std::string radio =
      TitleLine(ProgramColumns()) + Line(ProgramCells(db.RadioPrograms().front(), 0));

  const std::pair<const char*, std::string> cases[] = {
      {"sat", sat}, {"tp", tp}, {"tv", tv}, {"radio", radio}};
  for (const auto& [table, expected] : cases) {
    SCOPED_TRACE(table);
    const auto r = RunCli({"list", path, "--table", table});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
  // Both sides of the comparison above come from the same cell functions, so one literal name
  // proves that the tables hold real text.
  EXPECT_NE(sat.find("Astra 19.2E"), std::string::npos);
}

TEST(ListCommand, ProgramsOnlyImageListsEveryProgram) {
  TempFolder folder;
  ChannelDatabase db = testing::BuildDatabase(1, 1, 5);
  const std::string path = WriteBytes(
      folder, "prog.bin", testing::BuildImage(testing::ImageSpecOf(db, ImageKind::ProgramsOnly)));
  const auto r = RunCli({"list", "--table", "tv", path});
  EXPECT_EQ(r.status, 0) << r.err;
  // One line for the titles and one for each TV program. The DBM table above ends early at a
  // missing transponder; a list of programs alone must not.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + db.TvCount());
}

TEST(ListCommand, CsvQuotesCellsAsRfc4180) {
  TempFolder folder;
  DbmBuilder b;
  b.Satellite(0, MakeSatelliteSlot("A, \"B\""));
  const std::string path = WriteBytes(folder, "in.DBM", b.Build());
  const auto r = RunCli({"list", path, "--table", "sat", "--csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  // CSV lines end in CR LF. The header ends at the first pair, and the 2 added below steps over
  // it.
  const size_t firstEnd = r.out.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  const std::string row = r.out.substr(firstEnd + 2);
  // The comma and the quotes in the name force quoting, and each inner quote is doubled: A, "B"
  // becomes "A, ""B""". Searching backwards from position 0 makes this a test of how the row
  // begins.
  EXPECT_EQ(row.rfind("1,\"A, \"\"B\"\"\",", 0), 0u) << row;
  EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
  EXPECT_EQ(r.out.find('\t'), std::string::npos);
}

// The Name cell of each satellite row: tab-separated cells split on the tab, CSV cells taken as
// the text between the first comma and the next one (names below hold none outside quotes).
std::vector<std::string> NameCells(const std::string& out, bool csv) {
  std::vector<std::string> names;
  // A line feed or carriage return inside a quoted CSV name does not end the row here, because
  // only the pair counts. The names below never hold CR directly followed by LF.
  const std::string lineEnd = csv ? "\r\n" : "\n";
  size_t start = out.find(lineEnd) + lineEnd.size();  // after the header
  while (start < out.size()) {
    const size_t end = out.find(lineEnd, start);
    const std::string row = out.substr(start, end - start);
    const char separator = csv ? ',' : '\t';
    const size_t first = row.find(separator) + 1;
    size_t second = row.find(separator, first);
    // A quoted name may hold commas, so its end is the closing quote followed by a comma. The 1
    // added keeps that quote in the result, which is why the expected CSV names include their
    // quotes. A name holding a quote and a comma side by side would be cut short.
    if (csv && row[first] == '"') second = row.find("\",", first + 1) + 1;
    names.push_back(row.substr(first, second - first));
    start = end + lineEnd.size();
  }
  return names;
}

TEST(ListCommand, NamesAreUtf8AndCannotSplitRowsOrReachTheTerminalRaw) {
  struct Case {
    std::string name;  // as the record holds it, ISO-8859-1
    std::string tab;
    std::string csv;
  };
  // In the table, control bytes become visible escapes and a backslash is doubled, so a typed \n
  // differs from a real line feed. CSV keeps control bytes but quotes the cell, and 0x9B turns
  // into C2 9B as UTF-8. A leading =, +, - or @ gets an apostrophe there so that a spreadsheet
  // takes the cell as text; -5 is a plain number and stays. "\x1F" is split from "ABC" because the
  // compiler would read A, B and C as further hex digits.
  const Case cases[] = {
      {"Caf\xE9 TV", "Caf\xC3\xA9 TV", "Caf\xC3\xA9 TV"},
      {"A\tB\nC\rD", "A\\tB\\nC\\rD", "\"A\tB\nC\rD\""},
      {"back\\slash", "back\\\\slash", "back\\slash"},
      {"\x1B[2J\x07\x7F\x9B", "\\x1B[2J\\x07\\x7F\\x9B", "\"\x1B[2J\x07\x7F\xC2\x9B\""},
      {"=SUM(A1)", "=SUM(A1)", "'=SUM(A1)"},
      {"+1 TV", "+1 TV", "'+1 TV"},
      {"-TV", "-TV", "'-TV"},
      {"@home", "@home", "'@home"},
      {"-5", "-5", "-5"},
      // Behind a table byte the name is read through that table, as the list view shows it.
      {"\x05\xDEOW TV", "\xC5\x9EOW TV", "\xC5\x9EOW TV"},
      {"\x05=\x01", "=\\x01", "\"'=\x01\""},
      // A table byte this program does not know is a control byte like any other.
      {"\x1F" "ABC", "\\x1FABC", "\"\x1F" "ABC\""},
  };
  TempFolder folder;
  DbmBuilder b;
  int slot = 0;
  // Slots are filled in the order of the cases, so name i of the output belongs to case i.
  for (const Case& c : cases) b.Satellite(slot++, MakeSatelliteSlot(c.name));
  const std::string path = WriteBytes(folder, "in.DBM", b.Build());
  for (const bool csv : {false, true}) {
    std::vector<std::string> args = {"list", path, "--table", "sat"};
    if (csv) args.push_back("--csv");
    const auto r = RunCli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> names = NameCells(r.out, csv);
    // A name that split its row would change this count. The check must stop the test, since the
    // loop below indexes the cases by the number of names.
    ASSERT_EQ(names.size(), std::size(cases)) << r.out;
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(names[i], csv ? cases[i].csv : cases[i].tab) << i;
    }
  }
}

// --json: one object per row named by the column titles; names in UTF-8, controls escaped.
TEST(ListCommand, JsonHasAnObjectPerRowWithTheTableCells) {
  TempFolder folder;
  DbmBuilder b = Fixture();
  b.Satellite(2, MakeSatelliteSlot("Caf\xE9 \"A\"\t\x1B"));
  const std::string path = WriteBytes(folder, "in.DBM", b.Build());
  const auto r = RunCli({"list", path, "--table", "sat", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto cells = SatelliteCells(LoadedAsTheWindowDoes(b.Build()).Satellites().front(), 0);
  // The start of the document is spelled out to the byte. Path and cells are pasted in without
  // escaping, which works only while they hold nothing JSON has to escape.
  std::string first = "{\n  \"file\": \"" + path + "\",\n  \"table\": \"sat\",\n  \"records\": [\n    {\n";
  for (size_t i = 0; i < cells.size(); ++i) {
    first += std::string("      \"") + SatelliteColumns()[i].title + "\": \"" + cells[i] + "\"" +
             (i + 1 < cells.size() ? ",\n" : "\n");
  }
  EXPECT_EQ(r.out.rfind(first + "    },\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"Name\": \"Caf\xC3\xA9 \\\"A\\\"\\t\\u001b\""), std::string::npos) << r.out;
  // One brace opens the document and three open the records of slots 0, 1 and 2. No name holds a
  // brace.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '{'), 4) << r.out;
  EXPECT_EQ(RunCli({"list", path, "--table", "sat", "--json", "--csv"}).status, 2);
}

TEST(ListCommand, ErrorsAndUsage) {
  TempFolder folder;
  const std::string path = WriteBytes(folder, "in.DBM", Fixture().Build());
  // Building with false gives a file that the loader refuses with a check sum error, used by the
  // last case.
  const std::string bad = WriteBytes(folder, "bad.DBM", Fixture().Build(false));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"list", path}, 2, "--table is needed"},
      {{"list", path, "--table", "prog"}, 2, "unknown table prog"},
      {{"list", path, "--table"}, 2, "--table needs"},
      {{"list", "--table", "sat"}, 2, "FILE is needed"},
      {{"list", path, path, "--table", "sat"}, 2, "only one FILE"},
      {{"list", path, "--table", "sat", "--tsv"}, 2, "unknown option --tsv"},
      {{"list", bad, "--table", "sat"}, 1, bad + ": Check sum error"},
  };
  // Wrong usage gives status 2 and a file that cannot be loaded gives 1. Either way stdout stays
  // empty, so a script reading it never gets half a table.
  for (const Case& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace tivane
