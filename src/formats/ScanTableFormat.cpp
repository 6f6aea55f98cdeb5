// SPDX-License-Identifier: GPL-3.0-or-later
// The linuxtv DVB-S scan tables. They name no satellite: its position is the first one chosen,
// or the one the file name ends with ("Hotbird-13.0E").
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "db/SatellitePlace.h"
#include "formats/ScanTable.h"

namespace tivane {
namespace {

class ScanTableFileFormat : public ChannelListFormat {
 public:
  ScanTableFileFormat()
      : ChannelListFormat({"scan-table", format_texts::kScanTableName,
                           {format_texts::kScanTableFilter, {"*"}},
                           Capability::Reads | Capability::ChannelList | Capability::NeedsPosition}) {}
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeScanTable(head) ? 1 : 0;
  }

 protected:
  ChannelListRead Parse(std::string_view text, const std::string& path,
                        const ImportOptions& options, PassedText passed) const override {
    const std::optional<int> position =
        options.positions.empty() ? PositionInFileName(path) : options.positions.front();
    if (!position) {
      ChannelListRead read;
      read.error = format_texts::kNoScanPosition;
      return read;
    }
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return ReadScanTable(text, *position, name, passed);
  }
};

}  // namespace

const FileFormat& ScanTableFormat() {
  static const ScanTableFileFormat format;
  return format;
}

}  // namespace tivane
