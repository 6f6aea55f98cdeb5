// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Csv.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

// A cell is quoted when it holds a comma, a quote, a line break or the control character U+0085,
// and quotes inside it are doubled. A leading = or @ gets an apostrophe in front, while -1 stays
// as it is. Where both apply, the apostrophe goes inside the quotes.
TEST(Csv, CellsAreQuotedAndGuardedAsASpreadsheetNeeds) {
  struct Case {
    const char* cell;
    const char* written;
  };
  const Case cases[] = {
      {"Das Erste", "Das Erste"},
      {"NDR 90,3", "\"NDR 90,3\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"=SUM(A1)", "'=SUM(A1)"},
      {"-1", "-1"},
      {"@home, too", "\"'@home, too\""},
      {"two\nlines", "\"two\nlines\""},
      {"c1 \xC2\x85 control", "\"c1 \xC2\x85 control\""},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    std::string line;
    AppendCsvCell(line, c.cell);
    EXPECT_EQ(line, c.written) << c.cell;
  }
}

TEST(Csv, WrittenRowsReadBackCellForCell) {
  const std::vector<std::string> cells = {"=1+1", "a,b", "q\"uote", "multi\r\nline", "", "-5"};
  const std::string text = CsvRow({"h1", "h2"}) + CsvRow(cells);
  const CsvReadResult read = ReadCsv(text);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].line, 2);
  ASSERT_EQ(read.records[1].cells.size(), cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(UnguardCsvCell(read.records[1].cells[i]), cells[i]) << i;
  }
}

TEST(Csv, ReadsWhatSpreadsheetsWriteAndSaysWhereAQuoteIsOpen) {
  const CsvReadResult read = ReadCsv("\xEF\xBB\xBF" "a,b\n\n\"x\ny\",z\nlast,row");
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0].cells[0], "a");  // the byte-order mark is not part of the cell
  EXPECT_EQ(read.records[1].line, 3);
  EXPECT_EQ(read.records[1].cells[0], "x\ny");
  EXPECT_EQ(read.records[2].line, 5);
  EXPECT_EQ(read.records[2].cells[1], "row");

  EXPECT_EQ(ReadCsv("a,b\n\"open,\nstill").error, "line 2: a quoted cell is not closed");
}

}  // namespace
}  // namespace tivane
