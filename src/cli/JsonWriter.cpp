// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <cassert>

#include "common/JsonLine.h"

namespace tivane::cli {

// Builds the document by appending to m_text, with m_levels as the stack of open brackets. Each
// value passes through BeforeValue, which places the comma and line break unless Key has just done
// so; m_afterKey carries that fact between them. NewLine indents by the current depth, so Close
// pops its level before breaking the line.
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
  // In an array of 1 and 2, the 1 finds its level still empty and gets no comma; the 2 then puts
  // one after the 1.
  if (!m_levels.back().empty) m_text += ',';
  m_levels.back().empty = false;
  NewLine();
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  assert(!m_levels.empty() && m_levels.back().bracket == '{' && !m_afterKey);
  if (!m_levels.back().empty) m_text += ',';
  m_levels.back().empty = false;
  NewLine();
  AppendJsonString(m_text, name);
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
  // Read before the pop, which discards the level. An object or array without content stays on one
  // line, as {} or [].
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
  AppendJsonString(m_text, utf8);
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
