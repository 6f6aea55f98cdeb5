// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TableWriter.h"

#include "common/Csv.h"
#include "common/Latin1.h"
#include "db/DvbText.h"

namespace tivane::cli {
namespace {

constexpr unsigned char kUtf8C1Lead = 0xC2;

// The cell as the list view shows it, in UTF-8: a name behind a character-table byte this
// program knows is read through that table; any other text is ISO-8859-1, so that a control
// byte in front of a name stays visible.
std::string ShownText(const std::string& cell) {
  if (!cell.empty() && HasDvbCharset(static_cast<uint8_t>(cell[0]))) return DvbNameToUtf8(cell);
  return Latin1ToUtf8(cell);
}

// The control character of UTF-8 `text` at `i` (C0, DEL or C1: what a terminal may act on), with
// the number of bytes it takes; 0 when there is none.
size_t ControlAt(const std::string& text, size_t i, unsigned& code) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x20 || byte == 0x7F) {
    code = byte;
    return 1;
  }
  if (byte == kUtf8C1Lead && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0x80 && next < 0xA0) {
      code = next;
      return 2;
    }
  }
  return 0;
}

// A tab-separated cell: the separators and the escape character written as C escapes, other
// controls as \xNN, the rest as UTF-8.
void AppendTabCell(std::string& line, const std::string& cell) {
  static const char kHex[] = "0123456789ABCDEF";
  const std::string text = ShownText(cell);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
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
    unsigned code = 0;
    if (const size_t length = ControlAt(text, i, code)) {
      line += "\\x";
      line += kHex[code >> 4];
      line += kHex[code & 0xF];
      i += length - 1;
    } else {
      line += c;
    }
  }
}

}  // namespace

void TableWriter::AppendCell(std::string& line, const std::string& cell) const {
  if (m_csv) {
    AppendCsvCell(line, ShownText(cell));
  } else {
    AppendTabCell(line, cell);
  }
}

}  // namespace tivane::cli
