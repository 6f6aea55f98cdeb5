#include "cli/TableWriter.h"

namespace tivane::cli {

void TableWriter::AppendCell(std::string& line, const std::string& cell) const {
  if (!m_csv || cell.find_first_of(",\"\r\n") == std::string::npos) {
    line += cell;
    return;
  }
  line += '"';
  for (char c : cell) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace tivane::cli
