// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TableWriter.h"

#include <cstdlib>

#include "common/Latin1.h"

namespace tivane::cli {
namespace {

// C0 controls, DEL and the C1 controls of ISO-8859-1: bytes a terminal may act on.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0); }

// A tab-separated cell: the separators and the escape character written as C escapes, other
// controls as \xNN, the rest as UTF-8.
void AppendTabCell(std::string& line, const std::string& cell) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const char c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\t':
        line += "\\t";
        continue;
      case '\n':
        line += "\\n";
        continue;
      case '\r':
        line += "\\r";
        continue;
      case '\\':
        line += "\\\\";
        continue;
      default:
        break;
    }
    if (IsControl(byte)) {
      line += "\\x";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    } else {
      line += Latin1ToUtf8(std::string_view(&c, 1));
    }
  }
}

bool IsNumber(const std::string& cell) {
  char* end = nullptr;
  std::strtod(cell.c_str(), &end);
  return !cell.empty() && end == cell.c_str() + cell.size();
}

// An RFC 4180 cell in UTF-8, quoted when it holds a separator, a quote or a control. A text
// that a spreadsheet would take for a formula gets a leading ' so that it shows as text.
void AppendCsvCell(std::string& line, const std::string& cell) {
  std::string text;
  if (!cell.empty() && std::string("=+-@").find(cell[0]) != std::string::npos && !IsNumber(cell)) {
    text = "'";
  }
  text += Latin1ToUtf8(cell);
  bool quote = false;
  for (const char c : cell) quote = quote || c == ',' || c == '"' || IsControl(static_cast<unsigned char>(c));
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

}  // namespace

void TableWriter::AppendCell(std::string& line, const std::string& cell) const {
  if (m_csv) {
    AppendCsvCell(line, cell);
  } else {
    AppendTabCell(line, cell);
  }
}

}  // namespace tivane::cli
