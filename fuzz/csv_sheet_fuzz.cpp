// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet's reader on arbitrary bytes: as edits applied to the database the same bytes
// make when imported, and as a list. Whatever database comes of it, the sheet written of it must
// read back whole, a row a program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ChannelListFuzz.h"
#include "formats/CsvChannelList.h"
#include "formats/HtmlChannelList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tivane::LooksLikeChannelSheet(text);
  const tivane::ChannelListRead read = tivane::ReadChannelSheet(text);
  tivane::ChannelDatabase db = tivane::fuzz::MergeIntoEmptyDatabase(read, false);
  (void)tivane::ApplyChannelSheet(db, text, tivane::SheetTake{true, true, true});

  const tivane::ChannelSheet sheet = tivane::BuildChannelSheet(db);
  (void)tivane::ChannelListHtml(sheet, {"fuzz", "today"});
  const tivane::SheetEditsRead back = tivane::ReadSheetEdits(tivane::ChannelListCsv(sheet));
  if (!back.error.empty() || !back.problems.empty() ||
      back.edits.size() != sheet.tv.size() + sheet.radio.size()) {
    std::abort();
  }
  return 0;
}
