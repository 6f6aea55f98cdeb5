// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/JsonLine.h"

#include <cstdio>
#include <limits>

#include "common/Utf8.h"

namespace tivane {
namespace {

// Reads one flat object; every step returns false on the first thing that does not fit.
class LineParser {
 public:
  explicit LineParser(std::string_view text) : m_text(text) {}

  // Each step reads at the shared position m_at and moves it past what it took. After a failure
  // the position is not restored, so the whole parse is given up. A repeated name keeps its last
  // value, and "{}" gives an empty object. A comma must be followed by another name, so {"a":1,}
  // is refused.
  std::optional<JsonFlatObject> Object() {
    JsonFlatObject members;
    SkipSpace();
    if (!Take('{')) return std::nullopt;
    SkipSpace();
    if (!Take('}')) {
      do {
        std::string name;
        JsonFlatValue value;
        SkipSpace();
        if (!String(name)) return std::nullopt;
        SkipSpace();
        if (!Take(':') || !Value(value)) return std::nullopt;
        members[name] = std::move(value);
        SkipSpace();
      } while (Take(','));
      if (!Take('}')) return std::nullopt;
    }
    SkipSpace();
    if (m_at != m_text.size()) return std::nullopt;
    return members;
  }

 private:
  bool Take(char c) {
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
  }
  // Near the end substr returns a shorter piece, which cannot equal the word. What follows the
  // word is not checked here: in "truex" the x fails later, where Object expects a comma or a
  // brace.
  bool TakeWord(std::string_view word) {
    if (m_text.substr(m_at, word.size()) != word) return false;
    m_at += word.size();
    return true;
  }
  void SkipSpace() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                    m_text[m_at] == '\r' || m_text[m_at] == '\n')) {
      ++m_at;
    }
  }

  // The first character picks the kind of value. Nested objects and arrays have no branch of their
  // own: they reach Number, which finds no digit and refuses them.
  bool Value(JsonFlatValue& value) {
    SkipSpace();
    if (m_at >= m_text.size()) return false;
    const char c = m_text[m_at];
    if (c == '"') {
      std::string text;
      if (!String(text)) return false;
      value = std::move(text);
      return true;
    }
    if (TakeWord("true")) return value = true, true;
    if (TakeWord("false")) return value = false, true;
    if (TakeWord("null")) return value = nullptr, true;
    int64_t number = 0;
    if (!Number(number)) return false;
    value = number;
    return true;
  }

  // A whole number in JSON's form (no fraction, no exponent) that fits 64 bits.
  bool Number(int64_t& number) {
    const bool negative = Take('-');
    const size_t first = m_at;
    uint64_t magnitude = 0;
    // The negative range reaches one further: 9223372036854775808 is accepted only after a minus.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
      const auto digit = static_cast<uint64_t>(m_text[m_at] - '0');
      // Testing before the multiplication keeps the magnitude within the limit, so it cannot wrap.
      // For a positive number at 922337203685477580, a next digit 7 passes, but 8 lowers the
      // quotient to 922337203685477579 and is refused.
      if (magnitude > (limit - digit) / 10) return false;
      magnitude = magnitude * 10 + digit;
      ++m_at;
    }
    const size_t digits = m_at - first;
    // Refuses a lone minus and leading zeros such as "01"; "0" itself passes.
    if (digits == 0 || (digits > 1 && m_text[first] == '0')) return false;
    if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
      return false;
    }
    // Negating while still unsigned avoids signed overflow for the smallest int64_t, whose
    // magnitude has no positive int64_t.
    number = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
  }

  bool Hex4(uint32_t& code) {
    if (m_at + 4 > m_text.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = m_text[m_at++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      code = code * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  bool Escape(std::string& out) {
    if (m_at >= m_text.size()) return false;
    const char c = m_text[m_at++];
    switch (c) {
      case '"': case '\\': case '/': out += c; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (!TakeWord("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      return false;
    }
    AppendUtf8(out, static_cast<char32_t>(code));
    return true;
  }

  // Appends the decoded text to `out`, which may hold part of it when this returns false. Control
  // bytes below 0x20 must arrive escaped, and a sequence whose length comes back as 0 ends the
  // parse.
  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (m_at < m_text.size()) {
      const auto c = static_cast<unsigned char>(m_text[m_at]);
      if (c == '"') {
        ++m_at;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++m_at;
        if (!Escape(out)) return false;
        continue;
      }
      const size_t length = Utf8SequenceLength(m_text, m_at);
      if (length == 0) return false;
      out.append(m_text.substr(m_at, length));
      m_at += length;
    }
    return false;
  }

  std::string_view m_text;
  size_t m_at = 0;
};

}  // namespace

// Unlike the parser, this never fails: what it cannot keep as it stands is escaped or replaced.
void AppendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (size_t at = 0; at < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      // Six characters and the terminating NUL fit into the eight bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      const size_t length = Utf8SequenceLength(s, at);
      // U+0080-U+009F are control characters too (a terminal takes U+009B for CSI).
      const bool c1Control =
          length == 2 && c == 0xC2 && static_cast<unsigned char>(s[at + 1]) < 0xA0;
      if (c1Control) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(s[at + 1]));
        out += escaped;
        at += 2;
        continue;
      }
      // A byte that starts no valid sequence becomes U+FFFD, and only that byte is skipped, so
      // valid text right after it is kept.
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++at;
        continue;
      }
      out.append(s.substr(at, length));
      at += length;
      continue;
    }
    ++at;
  }
  out += '"';
}

// Must come directly before its value is appended: the comma is placed by whether any member
// exists yet. Names are not checked for repeats.
void JsonLineWriter::Name(std::string_view name) {
  if (!m_members.empty()) m_members += ',';
  AppendJsonString(m_members, name);
  m_members += ':';
}

JsonLineWriter& JsonLineWriter::Text(std::string_view name, std::string_view text) {
  Name(name);
  AppendJsonString(m_members, text);
  return *this;
}

JsonLineWriter& JsonLineWriter::Number(std::string_view name, int64_t number) {
  Name(name);
  m_members += std::to_string(number);
  return *this;
}

JsonLineWriter& JsonLineWriter::Flag(std::string_view name, bool flag) {
  Name(name);
  m_members += flag ? "true" : "false";
  return *this;
}

// The braces are added only here, so members can still be appended after a call. Line breaks
// inside names and texts are escaped, which leaves the final newline as the only one.
std::string JsonLineWriter::Line() const { return "{" + m_members + "}\n"; }

std::optional<JsonFlatObject> ParseJsonLine(std::string_view line) {
  return LineParser(line).Object();
}

}  // namespace tivane
