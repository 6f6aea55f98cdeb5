// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TableWriter.h"

#include "common/Csv.h"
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

}  // namespace

void TableWriter::AppendCell(std::string& line, const std::string& cell) const {
  if (m_csv) {
    AppendCsvCell(line, Latin1ToUtf8(cell));
  } else {
    AppendTabCell(line, cell);
  }
}

}  // namespace tivane::cli
