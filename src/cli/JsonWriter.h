// SPDX-License-Identifier: GPL-3.0-or-later
// Builds one JSON document (RFC 8259) for the --json output of the commands, indented by two
// spaces. Strings are UTF-8: `"`, `\` and the C0, DEL and C1 controls are escaped (no name can
// reach a terminal raw), and a byte that does not start or continue a valid UTF-8 sequence
// becomes U+FFFD, so the document is always valid.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tivane::cli {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member; only inside an object.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view utf8);
  JsonWriter& Int(std::int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // A member: Key(name) and its value.
  template <typename Value>
  JsonWriter& Member(std::string_view name, const Value& value) {
    Key(name);
    return Put(value);
  }

  // The document so far; complete, with a final newline, once every object and array is closed.
  const std::string& Text() const { return m_text; }
  // Writes the document to `out`; false when it could not be written.
  bool WriteTo(std::FILE* out) const;

 private:
  JsonWriter& Put(std::string_view v) { return String(v); }
  JsonWriter& Put(const std::string& v) { return String(v); }
  JsonWriter& Put(const char* v) { return String(v); }
  JsonWriter& Put(bool v) { return Bool(v); }
  template <typename Integer>
  JsonWriter& Put(Integer v) {
    static_assert(std::is_integral_v<Integer>, "a JSON member is text, a number or true/false");
    return Int(static_cast<std::int64_t>(v));
  }

  void BeforeValue();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  void NewLine();

  struct Level {
    char bracket;  // '{' or '['
    bool empty = true;
  };
  std::string m_text;
  std::vector<Level> m_levels;
  bool m_afterKey = false;
};

}  // namespace tivane::cli
