// SPDX-License-Identifier: GPL-3.0-or-later
// satellites.xml of Enigma2 and Neutrino receivers.
#include "formats/ChannelListInput.h"
#include "formats/SatellitesXml.h"

namespace tivane {
namespace {

// Lets the input side read a satellites.xml: recognition and parsing both go to the functions of
// SatellitesXml.h, and no state is kept.
class SatellitesXmlInput : public ChannelListInput {
 public:
  const char* Name() const override { return "satellites-xml"; }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeSatellitesXml(head) ? 1 : 0;
  }

 protected:
  ChannelListRead Parse(std::string_view text, const std::string&,
                        const ImportOptions&) const override {
    return ReadSatellitesXml(text);
  }
};

}  // namespace

const InputFormat& SatellitesXmlInputFormat() {
  // One shared object, built on the first call, so its address can be kept and compared.
  static const SatellitesXmlInput format;
  return format;
}

}  // namespace tivane
