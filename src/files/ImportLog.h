// SPDX-License-Identifier: GPL-3.0-or-later
// The DBM import log ("Result.txt"): one line per program read, written as a plain diagnostic
// file beside the working data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tivane {

// The fields of one log line, in the order the line shows them.
struct ImportLogLine {
  int index = 0;
  int satId = 0;
  int satelliteSlot = 0;
  std::string_view name;  // up to its first NUL
  int transponderSlot = 0;
  int word100 = 0;
};

// Appends the line for `line` to `log`, as printf of the log's line text gives it, without
// printf's cost for every record.
void AppendImportLogLine(std::string& log, const ImportLogLine& line);

// Writes `log` as "Result.txt" in `folder`: over the log written there before, or into a new
// file where anything else stands at that name (a symbolic or hard link, a pipe, another user's
// file), so no other file is ever written. Plain buffered output, not flushed to disk: a lost
// log costs nothing. False when the file cannot be made.
[[nodiscard]] bool WriteImportLog(const std::string& folder, const std::string& log);

}  // namespace tivane
