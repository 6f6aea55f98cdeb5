// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReporter.h"

#include <cstdio>
#include <string>

namespace tivane::cli {

// Turns line breaks into spaces, then routes the line by its icon; errors and warnings are also
// kept for LastError(), summaries are not.
Answer CliReporter::Message(std::string_view text, Icon icon, Buttons buttons) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  if (icon == Icon::Error || icon == Icon::Warning) {
    PrintError(m_io, line);
    m_lastError = line;
  } else {
    PrintSummary(m_io, line);
  }
  return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

}  // namespace tivane::cli
