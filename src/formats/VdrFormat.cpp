// SPDX-License-Identifier: GPL-3.0-or-later
// VDR's channels.conf, as w_scan or dvbv5-scan -o vdr write it.
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "formats/VdrChannels.h"

namespace tivane {
namespace {

class VdrFileFormat : public ChannelListFormat {
 public:
  const char* Name() const override { return "vdr"; }
  const char* DisplayName() const override { return format_texts::kVdrName; }
  FileFilter NameFilter() const override { return {format_texts::kVdrFilter, {"*.conf"}}; }
  FormatCapabilities Capabilities() const override {
    FormatCapabilities c;
    c.reads = c.writes = c.channelList = c.choosesSatellites = true;
    return c;
  }
  std::string Write(const ChannelDatabase& db) const override { return WriteVdrChannels(db); }
  const char* DefaultFileName() const override { return "channels.conf"; }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeVdrChannels(head) ? 1 : 0;
  }

 protected:
  ChannelListRead Parse(std::string_view text, const std::string&,
                        const ImportOptions&) const override {
    return ReadVdrChannels(text);
  }
};

}  // namespace

const FileFormat& VdrFormat() {
  static const VdrFileFormat format;
  return format;
}

}  // namespace tivane
