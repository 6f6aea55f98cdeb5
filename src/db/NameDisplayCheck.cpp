// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/NameDisplayCheck.h"

#include <cstdint>

#include "common/TextFormat.h"
#include "db/CheckTexts.h"
#include "db/DvbCharsets.h"
#include "db/DvbText.h"

namespace tivane {
namespace {

namespace texts = check_texts;

// Finds the first reason a stored name would show differently and returns it as a message. A
// leading table byte selects the character set and is removed before the scan; without one,
// multi-byte UTF-8 is reported at once. An empty result means the scan reached the end.
constexpr uint8_t kFirstPrintable = 0x20;
constexpr uint8_t kDelete = 0x7F;
constexpr uint8_t kUpperHalfStart = 0xA0;

const DvbCharset* CharsetOf(uint8_t tableByte) {
  for (const DvbCharset& c : DvbCharsets()) {
    if (c.tableByte == tableByte) return &c;
  }
  return nullptr;
}

}  // namespace

std::string WhyNameShowsOtherwise(std::string_view name) {
  const DvbCharset* charset = nullptr;
  if (!name.empty() && IsDvbTableByte(static_cast<uint8_t>(name[0]))) {
    const auto tableByte = static_cast<uint8_t>(name[0]);
    if (!HasDvbCharset(tableByte)) return FormatText(texts::kUnknownTableByte, tableByte);
    charset = CharsetOf(tableByte);
    name.remove_prefix(1);
  } else if (IsMultiByteUtf8(name)) {
    return FormatText(texts::kUtf8Name, DvbNameToUtf8(name).c_str());
  }
  for (char c : name) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < kFirstPrintable || byte == kDelete) return FormatText(texts::kControlByte, byte);
    if (byte < 0x80) continue;
    // Testing the 0x80-0x9F range first keeps the table index from going negative: 0xA0 reads
    // entry 0, 0xFF entry 95. Without a table byte only that range is rejected.
    const bool undefined = byte < kUpperHalfStart ||
                           (charset && charset->upperHalf[byte - kUpperHalfStart] == 0);
    if (undefined) return FormatText(texts::kUndefinedByte, byte, charset ? charset->part : 1);
  }
  return {};
}

}  // namespace tivane
