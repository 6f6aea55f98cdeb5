// Writes table rows to stdout as tab-separated cells or as RFC 4180 CSV.
#pragma once

#include <cstdio>
#include <string>

namespace tivane::cli {

class TableWriter {
 public:
  TableWriter(std::FILE* out, bool csv) : m_out(out), m_csv(csv) {}

  // Writes one row of `count` cells.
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
