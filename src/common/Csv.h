// SPDX-License-Identifier: GPL-3.0-or-later
// RFC 4180 CSV in UTF-8: cells as a spreadsheet should see them, and records read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tivane {

// One UTF-8 cell, quoted when it holds a separator, a quote or a control. A text that a
// spreadsheet would take for a formula (a leading = + - @ on anything but a number) gets a
// leading ' so that it shows as text.
void AppendCsvCell(std::string& line, std::string_view utf8);

// A row of cells, separated by commas and ended by CR LF.
std::string CsvRow(const std::vector<std::string>& utf8Cells);

// The cell as it was written: the guard ' before a formula character is taken off.
std::string UnguardCsvCell(std::string_view cell);

struct CsvRecord {
  int line = 0;  // 1-based line where the record starts
  std::vector<std::string> cells;
};

struct CsvReadResult {
  std::vector<CsvRecord> records;
  std::string error;  // empty when the whole text was read
};

// The records of `text` (CRLF or LF line ends; a quoted cell may span lines; a leading UTF-8
// byte-order mark is skipped; empty lines are left out). Stops at an unterminated quote.
[[nodiscard]] CsvReadResult ReadCsv(std::string_view text);

}  // namespace tivane
