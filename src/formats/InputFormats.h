// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of input formats: recognising a file by its content and reading it with the
// format it is in. The window and the command line open every file through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/InputFormat.h"

namespace tivane {

// Every format, in the order their recognition is tried (the first of the surest wins).
const std::vector<const InputFormat*>& InputFormats();

// The format of a file of `size` bytes starting with `head`, or nullptr.
[[nodiscard]] const InputFormat* RecogniseInput(std::string_view head, uint64_t size);
// The format of the file at `path` from its first bytes, or nullptr (with `error` set when the
// file cannot be read).
[[nodiscard]] const InputFormat* RecogniseInputFile(const std::string& path,
                                                    std::string* error = nullptr);
// The format of that name, or nullptr.
[[nodiscard]] const InputFormat* FindInputFormat(std::string_view name);

// Reads `path` with the format its content shows. `format` is set to that format (nullptr when
// none fits: the result then says why).
[[nodiscard]] InputResult ReadInputFile(const std::string& path, InputTarget& target,
                                        const InputRequest& request, Reporter& reporter,
                                        const InputFormat** format = nullptr);

// Reads `path` as `format`, whatever its content (the format refuses what it cannot read).
[[nodiscard]] InputResult ReadInputFileAs(const InputFormat& format, const std::string& path,
                                          InputTarget& target, const InputRequest& request,
                                          Reporter& reporter);

}  // namespace tivane
