// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of file formats: recognising a file by its content, reading it with the format it
// is in, and the formats the menus and the command line offer. The window and the command line
// open every file through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/FileFormat.h"

namespace tivane {

// Every format, in the order their recognition is tried (the first of the surest wins) and the
// Import menu lists the channel lists.
const std::vector<const FileFormat*>& FileFormats();
// The formats that write, in the order File > Export and `export --format` offer them.
const std::vector<const FileFormat*>& WritingFormats();

// The formats the window opens by their own commands (Open DBM File, Open Bin File); the image
// reader tells the three variants apart by their Magic.
const FileFormat& DbmFormat();
const FileFormat& CurrentImageFormat();

// The format of a file of `size` bytes starting with `head`, or nullptr.
[[nodiscard]] const FileFormat* RecogniseInput(std::string_view head, uint64_t size);
// The format of the file at `path` from its first bytes, or nullptr (with `error` set when the
// file cannot be read).
[[nodiscard]] const FileFormat* RecogniseInputFile(const std::string& path,
                                                   std::string* error = nullptr);
// The format of that name, or nullptr.
[[nodiscard]] const FileFormat* FindFileFormat(std::string_view name);

// Reads `path` with the format its content shows. `format` is set to that format (nullptr when
// none fits: the result then says why).
[[nodiscard]] InputResult ReadInputFile(const std::string& path, InputTarget& target,
                                        const InputRequest& request, Reporter& reporter,
                                        const FileFormat** format = nullptr);

}  // namespace tivane
