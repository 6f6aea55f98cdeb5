// SPDX-License-Identifier: GPL-3.0-or-later
// Receiver names on arbitrary bytes: the conversion of outside names in every encoding, and the
// display and edit of a name through its character-table byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/DvbText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"utf-8", "latin1", "cp1252", "iso-8859-9"}) {
    (void)tivane::ToReceiverName(text, *tivane::ParseNameEncoding(name));
  }
  (void)tivane::ToReceiverName(text);
  const std::string shown = tivane::DvbNameToUtf8(text);
  const uint8_t tableByte = size > 0 && tivane::IsDvbTableByte(data[0]) ? data[0] : 0;
  (void)tivane::Utf8ToDvbName(shown, tableByte);
  (void)tivane::Utf8ToDvbName(text, tableByte);
  return 0;
}
