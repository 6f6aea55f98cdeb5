// SPDX-License-Identifier: GPL-3.0-or-later
// Writes table rows as tab-separated cells or as RFC 4180 CSV, in UTF-8. Cells hold the records'
// text: ISO-8859-1, or a name behind a DVB character-table byte, shown through that table as
// the list view shows it. A tab-separated cell escapes tab, newline, CR and backslash as in C
// and any other control character as \xNN, so that no name can split a row or reach the
// terminal raw.
#pragma once

#include <cstdio>
#include <string>

namespace tivane::cli {

class TableWriter {
 public:
  TableWriter(std::FILE* out, bool csv) : m_out(out), m_csv(csv) {}

  // Writes one row of cells.
  template <typename Cells>
  void Row(const Cells& cells) {
    std::string line;
    bool first = true;
    for (const auto& cell : cells) {
      if (!first) line += m_csv ? ',' : '\t';
      first = false;
      AppendCell(line, cell);
    }
    line += m_csv ? "\r\n" : "\n";
    std::fwrite(line.data(), 1, line.size(), m_out);
  }

 private:
  void AppendCell(std::string& line, const std::string& cell) const;

  std::FILE* m_out;
  bool m_csv;
};

}  // namespace tivane::cli
