// SPDX-License-Identifier: GPL-3.0-or-later
// VDR's channels.conf, as w_scan or dvbv5-scan -o vdr write it.
#include "formats/ChannelListInput.h"
#include "formats/VdrChannels.h"

namespace tivane {
namespace {

class VdrInput : public ChannelListInput {
 public:
  const char* Name() const override { return "vdr"; }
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

const InputFormat& VdrInputFormat() {
  static const VdrInput format;
  return format;
}

}  // namespace tivane
