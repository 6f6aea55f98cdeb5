// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TextScan.h"

namespace tivane {

// Turns digits into numbers and cuts text into lines without copying: trimmed text and lines are
// views into the caller's buffer, which must outlive them. Ten digits fit easily into 64 bits, so
// the range check can wait until after the loop.
std::optional<uint32_t> ParseUnsigned(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

std::optional<int32_t> ParseSigned(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::optional<uint32_t> magnitude = ParseUnsigned(negative ? text.substr(1) : text);
  // The lowest 32-bit value is refused too, as its magnitude 2147483648 exceeds INT32_MAX.
  if (!magnitude || *magnitude > INT32_MAX) return std::nullopt;
  const auto value = static_cast<int32_t>(*magnitude);
  return negative ? -value : value;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool LineReader::Next(std::string_view& line) {
  if (m_pos >= m_text.size()) return false;
  size_t end = m_text.find('\n', m_pos);
  if (end == std::string_view::npos) end = m_text.size();
  line = m_text.substr(m_pos, end - m_pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // May land one past the end, which the first check catches; "a\n" gives one line, without an
  // empty second.
  m_pos = end + 1;
  return true;
}

}  // namespace tivane
