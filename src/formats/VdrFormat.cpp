// SPDX-License-Identifier: GPL-3.0-or-later
// VDR's channels.conf, as w_scan or dvbv5-scan -o vdr write it.
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "formats/VdrChannels.h"

namespace tivane {
namespace {

// Connects the VDR reader and writer to the common format interface: recognising, parsing and
// writing are each handed on to a free function, and the class adds no state to its base.
class VdrFileFormat : public ChannelListFormat {
 public:
  VdrFileFormat()
      : ChannelListFormat({"vdr", format_texts::kVdrName, {format_texts::kVdrFilter, {"*.conf"}},
                           Capability::Reads | Capability::Writes | Capability::ChannelList |
                               Capability::ChoosesSatellites,
                           "channels.conf"}) {}
  WrittenList Write(const ChannelDatabase& db) const override { return WriteVdrChannels(db); }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeVdrChannels(head) ? 1 : 0;
  }

 protected:
  // Path and options go unused because each line names its satellite position in its own source
  // field.
  ChannelListRead Parse(std::string_view text, const std::string&, const ImportOptions&,
                        PassedText passed) const override {
    return ReadVdrChannels(text, passed);
  }
};

}  // namespace

const FileFormat& VdrFormat() {
  // Built once, on the first call; callers share this one const object.
  static const VdrFileFormat format;
  return format;
}

}  // namespace tivane
