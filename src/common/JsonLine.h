// SPDX-License-Identifier: GPL-3.0-or-later
// Flat JSON objects on one line each (JSON Lines): members of text, whole numbers, true/false
// and null, written and read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tivane {

// Appends `utf8` as a JSON string (RFC 8259): `"` and `\` and control characters (C1 ones
// included) escaped; a byte that does not start or continue a valid UTF-8 sequence becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view utf8);

// Builds one object on one line, its members in the order given.
class JsonLineWriter {
 public:
  JsonLineWriter& Text(std::string_view name, std::string_view text);
  JsonLineWriter& Number(std::string_view name, int64_t number);
  JsonLineWriter& Flag(std::string_view name, bool flag);
  // The object and its line end.
  std::string Line() const;

 private:
  void Name(std::string_view name);
  std::string m_members;
};

using JsonFlatValue = std::variant<std::nullptr_t, bool, int64_t, std::string>;
using JsonFlatObject = std::map<std::string, JsonFlatValue>;

// The members of a line holding one flat object (spaces around it allowed); nothing when the
// line is not one: broken JSON, a nested object or array, a number that is not whole.
[[nodiscard]] std::optional<JsonFlatObject> ParseJsonLine(std::string_view line);

}  // namespace tivane
