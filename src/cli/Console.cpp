// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Console.h"

namespace tivane::cli {

// Both functions write to the error stream, which keeps the output stream for results; only
// summaries look at io.quiet.
void PrintError(const Console& io, const std::string& text) {
  std::fprintf(io.err, "tivane-cli: %s\n", text.c_str());
}

void PrintSummary(const Console& io, const std::string& text) {
  if (!io.quiet) std::fprintf(io.err, "%s\n", text.c_str());
}

}  // namespace tivane::cli
