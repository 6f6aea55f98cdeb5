// SPDX-License-Identifier: GPL-3.0-or-later
// satellites.xml of Enigma2 and Neutrino receivers.
#include "formats/ChannelListFormat.h"
#include "formats/FormatTexts.h"
#include "formats/SatellitesXml.h"

namespace tivane {
namespace {

// Joins the satellites.xml reader and writer to the channel list format interface: the constructor
// describes the format and its capabilities, and the overrides hand their work to the functions of
// SatellitesXml.h. It keeps no state of its own.
class SatellitesXmlFileFormat : public ChannelListFormat {
 public:
  SatellitesXmlFileFormat()
      : ChannelListFormat({"satellites-xml", format_texts::kSatellitesXmlName,
                           {format_texts::kSatellitesXmlFilter, {"*.xml"}},
                           Capability::Reads | Capability::Writes | Capability::ChannelList |
                               Capability::ChoosesSatellites,
                           "satellites.xml"}) {}
  WrittenList Write(const ChannelDatabase& db) const override { return WriteSatellitesXml(db); }
  int Recognise(std::string_view head, uint64_t) const override {
    return LooksLikeSatellitesXml(head) ? 1 : 0;
  }

 protected:
  // The unnamed parameters are not needed, as the XML names its satellites and their positions
  // itself.
  ChannelListRead Parse(std::string_view text, const std::string&, const ImportOptions&,
                        PassedText passed) const override {
    return ReadSatellitesXml(text, passed);
  }
};

}  // namespace

const FileFormat& SatellitesXmlFormat() {
  // Built on the first call; every caller gets the same object.
  static const SatellitesXmlFileFormat format;
  return format;
}

}  // namespace tivane
