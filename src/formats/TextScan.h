// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the text-list readers share: numbers and lines of a string_view.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tivane {

// The whole of `text` as a decimal number without sign; nothing when it is empty, holds another
// character or exceeds 32 bits.
[[nodiscard]] std::optional<uint32_t> ParseUnsigned(std::string_view text);
// The same with an optional leading "-".
[[nodiscard]] std::optional<int32_t> ParseSigned(std::string_view text);
// `text` without leading and trailing spaces, tabs and carriage returns.
[[nodiscard]] std::string_view Trim(std::string_view text);

// Walks the lines of a text (LF or CR LF).
class LineReader {
 public:
  explicit LineReader(std::string_view text) : m_text(text) {}
  // The next line without its line break; false at the end.
  bool Next(std::string_view& line);

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

}  // namespace tivane
