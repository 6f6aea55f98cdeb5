// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 one character at a time: how long a valid sequence is, and a code point written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tivane {

// Length of the valid UTF-8 sequence starting at `at`, 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s, size_t at);

// Appends the code point `c` (below 0x110000) as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tivane
