// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/DvbText.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "common/TextFormat.h"
#include "db/DvbCharsets.h"

namespace tivane {
namespace {

// Converts names between the receiver's single-byte form and Unicode. Reading looks up the part a
// leading table byte selects and maps each byte through CharacterOf. Writing first decodes the
// input to code points, then picks a part and maps back through ByteOf. A null charset stands for
// ISO 8859-1 throughout, which is written without a table byte. Below this value all parts agree,
// so their tables cover only the bytes from here up.
constexpr char32_t kUpperHalfStart = 0xA0;
constexpr char kReplacement = '?';

const DvbCharset* CharsetOfTableByte(uint8_t tableByte) {
  for (const DvbCharset& c : DvbCharsets()) {
    if (c.tableByte == tableByte) return &c;
  }
  return nullptr;
}

const DvbCharset* CharsetOfPart(int part) {
  for (const DvbCharset& c : DvbCharsets()) {
    if (c.part == part) return &c;
  }
  return nullptr;
}

// The character of one byte in `charset` (nullptr: ISO 8859-1); 0 when undefined there.
char32_t CharacterOf(uint8_t byte, const DvbCharset* charset) {
  if (!charset || byte < kUpperHalfStart) return byte;
  return charset->upperHalf[byte - kUpperHalfStart];
}

// The byte of `c` in `charset` (nullptr: ISO 8859-1), or nothing.
std::optional<uint8_t> ByteOf(char32_t c, const DvbCharset* charset) {
  if (c < kUpperHalfStart) return static_cast<uint8_t>(c);
  if (!charset) return c <= 0xFF ? std::optional<uint8_t>(static_cast<uint8_t>(c)) : std::nullopt;
  const auto& half = charset->upperHalf;
  // Undefined cells hold 0, but a zero character has already returned above, so the search cannot
  // hit one of them.
  const auto found = std::find(half.begin(), half.end(), c);
  if (found == half.end()) return std::nullopt;
  return static_cast<uint8_t>(kUpperHalfStart + (found - half.begin()));
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text, char32_t invalid) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    // The number of continuation bytes, or -1 when `b` cannot start a sequence. `least` is the
    // smallest character that needs this length and serves to reject overlong forms.
    int extra = 0;
    char32_t c = b;
    char32_t least = 0;
    // Lead bytes above 0xF4 would pass U+10FFFF, and 0xC0 and 0xC1 could only start overlong
    // forms, so none of the ranges takes them.
    if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, c = b & 0x07, least = 0x10000;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, c = b & 0x1F, least = 0x80;
    } else if (b >= 0x80) {
      extra = -1;
    }
    // Checks that the last byte of the sequence lies inside the text before the loop reads it.
    bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
      // 0x20AC, the euro sign.
      c = (c << 6) | (next & 0x3F);
    }
    // Turns away overlong forms, surrogates and values past the end of Unicode. E0 80 80, for
    // example, decodes to 0, below the 0x800 its length requires.
    valid = valid && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (!valid) {
      if (!invalid) return std::nullopt;
      out += invalid;
      // Moves on by one byte only, so a valid character right after a broken lead byte is still
      // read. A cut-off E2 82 at the end gives two replacements.
      ++i;
      continue;
    }
    out += c;
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

namespace {

char32_t Windows1252Character(uint8_t byte) {
  // Five bytes have no character in Windows-1252 (81, 8D, 8F, 90 and 9D) and stand for themselves.
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

// How many characters of `text` `charset` cannot hold.
int Misfits(const std::u32string& text, const DvbCharset* charset) {
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [&](char32_t c) { return !ByteOf(c, charset).has_value(); }));
}

// `text` in `charset` (nullptr: ISO 8859-1 without a table byte), misfits as "?".
ReceiverName Encode(const std::u32string& text, const DvbCharset* charset) {
  ReceiverName name;
  // The table byte must come first, since readers look for it only at the start of the name.
  if (charset) name.bytes += static_cast<char>(charset->tableByte);
  for (char32_t c : text) {
    const std::optional<uint8_t> byte = ByteOf(c, charset);
    name.bytes += byte ? static_cast<char>(*byte) : kReplacement;
    if (!byte) ++name.replaced;
  }
  return name;
}

// ISO 8859-1 when it holds every character, else the first part that does, else the one with
// the fewest misfits. The Latin parts come first, so that a Western name with a euro sign
// becomes 8859-15 rather than Greek.
ReceiverName EncodeInBestCharset(const std::u32string& text) {
  static constexpr int kPreference[] = {15, 9, 13, 10, 14, 5, 7, 6, 8, 11};
  const DvbCharset* best = nullptr;
  int fewest = Misfits(text, nullptr);
  for (int part : kPreference) {
    // Stops at the first complete fit, so plain Western text never gets a table byte and the order
    // of kPreference decides between parts that fit equally well.
    if (fewest == 0) break;
    const DvbCharset* charset = CharsetOfPart(part);
    const int misfits = Misfits(text, charset);
    // A tie keeps the earlier choice. "é€" has one misfit in ISO 8859-1 and none in part 15, so
    // part 15 wins and the search ends.
    if (misfits < fewest) best = charset, fewest = misfits;
  }
  return Encode(text, best);
}

bool HasHighByte(std::string_view raw) {
  return std::any_of(raw.begin(), raw.end(),
                     [](char c) { return static_cast<uint8_t>(c) >= 0x80; });
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Decoding without a replacement character fails on the first bad sequence, so one stray byte
// makes the whole text count as not UTF-8.
bool IsMultiByteUtf8(std::string_view text) { return HasHighByte(text) && DecodeUtf8(text); }

bool HasDvbCharset(uint8_t tableByte) { return CharsetOfTableByte(tableByte) != nullptr; }

std::string DvbNameToUtf8(std::string_view name) {
  const DvbCharset* charset = nullptr;
  if (!name.empty() && IsDvbTableByte(static_cast<uint8_t>(name[0]))) {
    charset = CharsetOfTableByte(static_cast<uint8_t>(name[0]));
    name.remove_prefix(1);
  }
  std::string out;
  for (char byte : name) {
    const char32_t c = CharacterOf(static_cast<uint8_t>(byte), charset);
    // CharacterOf gives 0 for an undefined byte and also for a zero byte, and both show as the
    // replacement character.
    AppendUtf8(out, c ? c : U'\uFFFD');
  }
  return out;
}

std::string DvbNameForReport(std::string_view name) {
  const auto escaped = [](uint8_t byte) { return FormatText("\\x%02X", byte); };
  const DvbCharset* charset = nullptr;
  std::string out;
  if (!name.empty() && IsDvbTableByte(static_cast<uint8_t>(name[0]))) {
    charset = CharsetOfTableByte(static_cast<uint8_t>(name[0]));
    out = escaped(static_cast<uint8_t>(name[0]));
    name.remove_prefix(1);
  }
  for (char byte : name) {
    const char32_t c = CharacterOf(static_cast<uint8_t>(byte), charset);
    // An undefined byte arrives here as 0 and is escaped too, so its value stays visible where
    // DvbNameToUtf8 would show the same sign for all of them.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      out += escaped(static_cast<uint8_t>(byte));
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToDvbName(std::string_view text, uint8_t tableByte) {
  const DvbCharset* charset = nullptr;
  if (tableByte != 0) {
    charset = CharsetOfTableByte(tableByte);
    if (!charset) return std::nullopt;
  }
  const std::optional<std::u32string> decoded = DecodeUtf8(text);
  if (!decoded) return std::nullopt;
  const ReceiverName name = Encode(*decoded, charset);
  // Refuses the name rather than storing a "?", unlike ToReceiverName, which reports the number
  // replaced.
  if (name.replaced) return std::nullopt;
  return name.bytes;
}

std::optional<NameEncodingChoice> ParseNameEncoding(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "utf-8" || n == "utf8") return NameEncodingChoice{NameEncoding::Utf8, 1};
  if (n == "latin1" || n == "iso-8859-1" || n == "iso8859-1") {
    return NameEncodingChoice{NameEncoding::Latin1, 1};
  }
  if (n == "cp1252" || n == "windows-1252") {
    return NameEncodingChoice{NameEncoding::Windows1252, 1};
  }
  for (const char* prefix : {"iso-8859-", "iso8859-"}) {
    const std::string p = prefix;
    // A bare prefix is passed over here because std::stoi throws when it gets no digits.
    if (n.compare(0, p.size(), p) != 0 || n.size() == p.size()) continue;
    const std::string digits = n.substr(p.size());
    // At most two digits are let through, so the conversion below cannot overflow. "iso-8859-15"
    // leaves "15".
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2) break;
    const int part = std::stoi(digits);
    if (CharsetOfPart(part)) return NameEncodingChoice{NameEncoding::Iso8859, part};
  }
  return std::nullopt;
}

ReceiverName ToReceiverName(std::string_view raw, NameEncodingChoice choice) {
  // A name that already starts with a table byte is returned unchanged under every encoding, as a
  // second one would be read as text.
  const bool hasTableByte = !raw.empty() && IsDvbTableByte(static_cast<uint8_t>(raw[0]));
  switch (choice.encoding) {
    case NameEncoding::Detect:
      if (!hasTableByte && HasHighByte(raw)) {
        // Bytes that are not valid UTF-8 fall through and are kept, to be read as ISO 8859-1.
        if (const auto decoded = DecodeUtf8(raw)) return EncodeInBestCharset(*decoded);
      }
      return {std::string(raw), 0};
    case NameEncoding::Utf8:
      if (hasTableByte) return {std::string(raw), 0};
      // With a non-zero replacement DecodeUtf8 has a value for any input, so the result can be
      // dereferenced directly.
      return EncodeInBestCharset(*DecodeUtf8(raw, kReplacement));
    case NameEncoding::Windows1252: {
      if (hasTableByte) return {std::string(raw), 0};
      std::u32string text;
      for (char byte : raw) text += Windows1252Character(static_cast<uint8_t>(byte));
      return EncodeInBestCharset(text);
    }
    case NameEncoding::Iso8859:
      // Pure ASCII reads the same in all parts and needs no table byte.
      if (hasTableByte || !HasHighByte(raw)) return {std::string(raw), 0};
      // The part must be one that CharsetOfPart finds, which ParseNameEncoding checks before it
      // returns an Iso8859 choice.
      return {std::string(1, static_cast<char>(CharsetOfPart(choice.part)->tableByte)) +
                  std::string(raw),
              0};
    case NameEncoding::Latin1:
      break;
  }
  return {std::string(raw), 0};
}

}  // namespace tivane
