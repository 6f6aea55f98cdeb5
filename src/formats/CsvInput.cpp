// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet as a spreadsheet saved it (CSV with the identity columns in its header).
#include "formats/ChannelListInput.h"
#include "formats/CsvChannelList.h"

namespace tivane {
namespace {

class CsvInput : public ChannelListInput {
 public:
  const char* Name() const override { return "csv"; }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeChannelSheet(head) ? 1 : 0;
  }

 protected:
  ChannelListRead Parse(std::string_view text, const std::string&,
                        const ImportOptions&) const override {
    return ReadChannelSheet(text);
  }
};

}  // namespace

const InputFormat& CsvInputFormat() {
  static const CsvInput format;
  return format;
}

}  // namespace tivane
