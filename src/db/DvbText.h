// SPDX-License-Identifier: GPL-3.0-or-later
// Receiver names and Unicode text: the DVB character-table byte at the start of a name selects
// an ISO 8859 part; a name without one is ISO 8859-1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Utf8.h"

namespace tivane {

// Whether `byte` is a DVB character-table byte (0x01-0x1F).
constexpr bool IsDvbTableByte(unsigned char byte) { return byte >= 0x01 && byte <= 0x1F; }

// Whether `tableByte` selects a character set this program knows (0x01-0x0B but 0x08).
[[nodiscard]] bool HasDvbCharset(uint8_t tableByte);

// Whether `text` is valid UTF-8 holding at least one character beyond ASCII.
[[nodiscard]] bool IsMultiByteUtf8(std::string_view text);

// Decodes UTF-8; an invalid sequence gives `invalid` for its first byte (or nothing when
// `invalid` is 0).
[[nodiscard]] std::optional<std::u32string> DecodeUtf8(std::string_view text,
                                                       char32_t invalid = 0);

// The name's text as UTF-8, read through its table byte (the byte itself is not shown). A table
// byte this program does not know shows the rest as ISO 8859-1.
[[nodiscard]] std::string DvbNameToUtf8(std::string_view name);

// The name as a report shows it, so that two names that differ never read alike: the text as
// DvbNameToUtf8 gives it, with the table byte and every control character written as \xNN.
[[nodiscard]] std::string DvbNameForReport(std::string_view name);

// The UTF-8 `text` written as a name with the table byte `tableByte` (0: ISO 8859-1, no byte);
// nothing when a character does not fit that character set or the text is not UTF-8.
[[nodiscard]] std::optional<std::string> Utf8ToDvbName(std::string_view text, uint8_t tableByte);

// A name read from an outside list, in the form the receiver shows.
struct ReceiverName {
  std::string bytes;
  int replaced = 0;  // characters that fit no character set and became "?"
};

// How the names of a list are written.
enum class NameEncoding {
  Detect,       // a table byte keeps the name; valid UTF-8 is converted; other bytes are kept
  Utf8,         // every name is UTF-8 (invalid bytes become "?")
  Latin1,       // the bytes are ISO 8859-1 and kept as they are
  Windows1252,  // Windows-1252, converted like UTF-8 text
  Iso8859,      // the ISO 8859 part `part`: the bytes are kept behind its table byte
};
struct NameEncodingChoice {
  NameEncoding encoding = NameEncoding::Detect;
  int part = 1;
};

// The choice a name such as "utf-8", "latin1", "cp1252" or "iso-8859-9" gives (any letter
// case); nothing for a name this program does not know.
[[nodiscard]] std::optional<NameEncodingChoice> ParseNameEncoding(std::string_view name);

// `raw` as the receiver shows it. UTF-8 is written in ISO 8859-1 when every character fits,
// otherwise in the first ISO 8859 part that holds them all (the Latin parts 15, 9, 13, 10, 14
// first, then 5, 7, 6, 8, 11), behind its table byte; characters that fit nowhere become "?"
// (in the part that holds most of the others).
[[nodiscard]] ReceiverName ToReceiverName(std::string_view raw, NameEncodingChoice choice = {});

}  // namespace tivane
