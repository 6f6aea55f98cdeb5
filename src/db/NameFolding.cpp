// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameFolding.h"

#include "db/DvbText.h"

namespace tivane {
namespace {

// The small letter of `c`, for the capitals of the scripts the DVB character sets hold.
char32_t SmallLetter(char32_t c) {
  const auto evenCapital = [c](char32_t first, char32_t last) {
    return c >= first && c <= last && (c - first) % 2 == 0;
  };
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  // Turkish dotted capital I and dotless small i are no case pair of each other: both count as
  // "i", as I does, so that a name is found however its i was typed, in any locale.
  if (c == 0x130 || c == 0x131) return U'i';
  if (evenCapital(0x100, 0x136) || evenCapital(0x139, 0x147) || evenCapital(0x14A, 0x176) ||
      evenCapital(0x179, 0x17D) || evenCapital(0x1E00, 0x1E94) || evenCapital(0x1EA0, 0x1EFE)) {
    return c + 1;
  }
  if (c == 0x178) return 0xFF;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Cyrillic
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

}  // namespace

std::string FoldedName(const std::string& stored) {
  const bool latin1 = stored.empty() || static_cast<unsigned char>(stored[0]) >= 0x20;
  std::string folded = stored;
  for (char& c : folded) {
    const auto byte = static_cast<unsigned char>(c);
    const bool asciiCapital = byte >= 'A' && byte <= 'Z';
    const bool latin1Capital = latin1 && byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
    if (asciiCapital || latin1Capital) c = static_cast<char>(byte + 0x20);
  }
  return folded;
}

std::u32string FoldedText(std::string_view text) {
  std::u32string folded = *DecodeUtf8(text, U'\uFFFD');
  for (char32_t& c : folded) c = SmallLetter(c);
  return folded;
}

std::u32string FoldedNameText(std::string_view stored) { return FoldedText(DvbNameToUtf8(stored)); }

}  // namespace tivane
