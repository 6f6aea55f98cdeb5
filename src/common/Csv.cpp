// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Csv.h"

#include <cstdlib>

#include "common/TextFormat.h"

namespace tivane {
namespace {

// Writes rows of cells as CSV text and reads such text back into records. On the way out CsvRow
// passes each cell to AppendCsvCell, which decides on the formula guard and on quoting separately.
// On the way in ReadCsv walks the text once with a single index and a line counter, undoing the
// quoting but leaving the guard in place. A caller that wants the cell as written passes it
// through UnguardCsvCell afterwards.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Whether the UTF-8 text holds a control: C0, DEL, or a C1 control (U+0080-U+009F).
bool HoldsControl(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (IsControl(byte)) return true;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F; C2 A0 is a no-break space and does not
    // count.
    if (byte == 0xC2 && i + 1 < utf8.size() &&
        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      return true;
    }
  }
  return false;
}

// The copy gives strtod its terminating NUL. The whole cell must be consumed, so "-5" is a number
// but "-5+2" is not.
bool IsNumber(std::string_view cell) {
  const std::string text(cell);
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

}  // namespace

void AppendCsvCell(std::string& line, std::string_view utf8) {
  std::string text;
  if (!utf8.empty() && IsFormulaStart(utf8[0]) && !IsNumber(utf8)) text = "'";
  text += utf8;
  // Testing the cell without its guard is enough, as ' never needs quoting.
  const bool quote = utf8.find_first_of(",\"") != std::string_view::npos || HoldsControl(utf8);
  if (!quote) {
    line += text;
    return;
  }
  line += '"';
  for (const char c : text) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

std::string CsvRow(const std::vector<std::string>& utf8Cells) {
  std::string line;
  for (size_t i = 0; i < utf8Cells.size(); ++i) {
    if (i > 0) line += ',';
    AppendCsvCell(line, utf8Cells[i]);
  }
  line += "\r\n";
  return line;
}

std::string UnguardCsvCell(std::string_view cell) {
  if (cell.size() >= 2 && cell[0] == '\'' && IsFormulaStart(cell[1])) cell.remove_prefix(1);
  return std::string(cell);
}

CsvReadResult ReadCsv(std::string_view text) {
  CsvReadResult result;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    std::string cell;
    bool endOfRecord = false;
    while (!endOfRecord) {
      if (i < text.size() && text[i] == '"') {
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            // Records completed before the open quote stay in the result, so callers must check
            // `error`.
            result.error = FormatText("line %d: a quoted cell is not closed", quoteLine);
            return result;
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              cell += '"';
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          cell += c;
        }
      }
      // Unquoted text, or what follows a closing quote, up to the next separator.
      while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
        cell += text[i++];
      }
      record.cells.push_back(std::move(cell));
      cell.clear();
      // Going round again after a comma gives "a," a second, empty cell, even at the end of the
      // text.
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      // CR, LF and CR LF each end one record and count as one line.
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      endOfRecord = true;
    }
    const bool empty = record.cells.size() == 1 && record.cells[0].empty();
    if (!empty) result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace tivane
