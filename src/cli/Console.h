// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command writes: its results and its messages.
#pragma once

#include <cstdio>

namespace tivane::cli {

struct Console {
  std::FILE* out;  // results: tables, counts, the paths written
  std::FILE* err;  // messages, warnings and usage errors
};

}  // namespace tivane::cli
