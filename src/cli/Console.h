// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command writes: its results and its messages, and whether -q silenced the summaries.
#pragma once

#include <cstdio>
#include <string>

namespace tivane::cli {

struct Console {
  std::FILE* out;      // results: tables, counts, the paths written
  std::FILE* err;      // messages, warnings and usage errors
  bool quiet = false;  // -q: no summaries and no progress; failures and warnings still print
};

// "tivane-cli: TEXT" on stderr: why a job failed, or a warning about it.
void PrintError(const Console& io, const std::string& text);
// TEXT on stderr unless -q was given: what a job read, wrote or kept.
void PrintSummary(const Console& io, const std::string& text);

}  // namespace tivane::cli
