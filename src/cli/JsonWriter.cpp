// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <cassert>

namespace tivane::cli {
namespace {

// Length of the valid UTF-8 sequence starting at `at`, 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

void AppendQuoted(std::string& out, std::string_view s) {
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
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      const size_t length = Utf8SequenceLength(s, at);
      const bool c1Control =
          length == 2 && c == 0xC2 && static_cast<unsigned char>(s[at + 1]) < 0xA0;
      if (c1Control) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(s[at + 1]));
        out += escaped;
        at += 2;
        continue;
      }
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

}  // namespace

void JsonWriter::NewLine() {
  m_text += '\n';
  m_text.append(2 * m_levels.size(), ' ');
}

void JsonWriter::BeforeValue() {
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  assert((m_levels.empty() || m_levels.back().bracket == '[') && "a member needs a Key first");
  if (m_levels.empty()) return;
  if (!m_levels.back().empty) m_text += ',';
  m_levels.back().empty = false;
  NewLine();
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  assert(!m_levels.empty() && m_levels.back().bracket == '{' && !m_afterKey);
  if (!m_levels.back().empty) m_text += ',';
  m_levels.back().empty = false;
  NewLine();
  AppendQuoted(m_text, name);
  m_text += ": ";
  m_afterKey = true;
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  m_text += bracket;
  m_levels.push_back({bracket});
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  assert(!m_levels.empty() && m_levels.back().bracket == bracket && !m_afterKey);
  const bool empty = m_levels.back().empty;
  m_levels.pop_back();
  if (!empty) NewLine();
  m_text += bracket == '{' ? '}' : ']';
  if (m_levels.empty()) m_text += '\n';
  return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('{'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close('['); }

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendQuoted(m_text, utf8);
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  m_text += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  m_text += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  m_text += "null";
  return *this;
}

bool JsonWriter::WriteTo(std::FILE* out) const {
  return std::fwrite(m_text.data(), 1, m_text.size(), out) == m_text.size() &&
         std::fflush(out) == 0;
}

}  // namespace tivane::cli
