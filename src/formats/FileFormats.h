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

// The formats the window reads by their own commands (Open DBM File, Open Bin File, the SatcoDX
// command); the image reader tells the three variants apart by their Magic.
const FileFormat& DbmFormat();
const FileFormat& CurrentImageFormat();
const FileFormat& SdxFormat();
// The channel sheet a spreadsheet saved, whose rows Apply order takes by identity.
const FileFormat& CsvFormat();

// The format of a file of `size` bytes starting with `head`, or nullptr.
[[nodiscard]] const FileFormat* RecogniseInput(std::string_view head, uint64_t size);
// The format of that name, or nullptr.
[[nodiscard]] const FileFormat* FindFileFormat(std::string_view name);

// The largest input any format reads whole.
[[nodiscard]] uint64_t LargestInput();

// The one way to open a file of any kind: reads `path` ("-": standard input) once into memory,
// at most LargestInput bytes, and reads it with the format its content shows. The result names
// that format (nullptr when none fits; the result then says why). A format with the `refused`
// Capability bits is not read: the file is refused as "Invalid database file!".
[[nodiscard]] InputResult ReadInputFile(const std::string& path, InputTarget& target,
                                        const InputRequest& request, Reporter& reporter,
                                        unsigned refused = 0);

// ReadInputFile in two steps, for a caller that decides by the format what to do with the
// bytes (the window imports a channel list named at start and opens anything else).
struct RecognisedInput {
  FileBytes bytes;                     // the whole input
  const FileFormat* format = nullptr;  // what the content shows; nullptr: none of the formats
  std::optional<InputResult> failed;   // why it is not read: unreadable, too large or unknown
};
[[nodiscard]] RecognisedInput ReadAndRecognise(const std::string& path);
[[nodiscard]] InputResult ReadRecognised(RecognisedInput input, const std::string& path,
                                         InputTarget& target, const InputRequest& request,
                                         Reporter& reporter, unsigned refused = 0);

}  // namespace tivane
