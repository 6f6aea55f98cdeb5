// SPDX-License-Identifier: GPL-3.0-or-later
// "-o -": the commands that write one file write it to standard output instead.
#pragma once

#include <cstdio>
#include <string>

namespace tivane::cli {

// Writes `bytes` whole to `stream` and flushes it; false with the reason in `error`.
[[nodiscard]] bool WriteToStream(std::FILE* stream, const void* bytes, size_t size,
                                 std::string* error);

// Writes `text` to `out`: standard output (`stream`) for "-", otherwise the file, replaced
// atomically (or the FIFO or device, written straight through).
[[nodiscard]] bool WriteOutput(const std::string& out, const std::string& text, std::FILE* stream,
                               std::string* error);

}  // namespace tivane::cli
