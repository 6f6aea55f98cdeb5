// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReporter.h"

#include <cstdio>
#include <string>

namespace tivane::cli {

Answer CliReporter::Message(std::string_view text, Icon, Buttons buttons) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  std::fprintf(m_err, "%s\n", line.c_str());
  return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

}  // namespace tivane::cli
