// SPDX-License-Identifier: GPL-3.0-or-later
// Program and satellite names compared without regard to letter case.
#pragma once

#include <string>
#include <string_view>

namespace tivane {

// The stored name in lower case: a name starting with a character-table byte (0x01-0x1F) keeps
// that byte and has its ASCII letters folded; any other name is ISO-8859-1 and has the Latin-1
// capitals folded as well.
std::string FoldedName(const std::string& stored);

// The UTF-8 `text` as code points in lower case (the Latin, Greek and Cyrillic capitals the DVB
// character sets hold), the same whatever the locale; Turkish İ and ı fold to i like I. An
// invalid sequence counts as U+FFFD.
std::u32string FoldedText(std::string_view text);

// The stored name read through its own character set (its table byte), folded as FoldedText:
// what a typed text is looked for in.
std::u32string FoldedNameText(std::string_view stored);

}  // namespace tivane
