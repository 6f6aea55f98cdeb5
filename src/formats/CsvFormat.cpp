// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet for a spreadsheet: written one row a program, and read back as a list (a
// sheet a spreadsheet saved, recognised by the identity columns of its header).
#include "formats/ChannelListFormat.h"
#include "formats/CsvChannelList.h"
#include "formats/FormatTexts.h"

namespace tivane {
namespace {

class CsvFileFormat : public ChannelListFormat {
 public:
  CsvFileFormat()
      : ChannelListFormat({"csv", format_texts::kCsvName, {format_texts::kCsvFilter, {"*.csv"}},
                           Capability::Reads | Capability::Writes | Capability::ChannelList,
                           "channels.csv"}) {}
  WrittenList Write(const ChannelDatabase& db) const override {
    return {ChannelListCsv(BuildChannelSheet(db))};
  }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeChannelSheet(head) ? 1 : 0;
  }

 protected:
  ChannelListRead Parse(std::string_view text, const std::string&, const ImportOptions&,
                        PassedText) const override {
    return ReadChannelSheet(text);
  }
};

}  // namespace

const FileFormat& CsvFormat() {
  static const CsvFileFormat format;
  return format;
}

}  // namespace tivane
