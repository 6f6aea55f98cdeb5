// SPDX-License-Identifier: GPL-3.0-or-later
// A channel-list format that counts its parses, for tests that a list is parsed once: every
// file reads as one satellite with one transponder.
#pragma once

#include <string>
#include <string_view>

#include "formats/ChannelListFormat.h"

namespace tivane::testing {

class CountingListFormat : public ChannelListFormat {
 public:
  CountingListFormat()
      : ChannelListFormat({"counting", "Counting list", {"Counting lists", {"*.c"}},
                           Capability::Reads | Capability::ChannelList |
                               Capability::ChoosesSatellites}) {}
  mutable int parses = 0;

 protected:
  ChannelListRead Parse(std::string_view, const std::string&, const ImportOptions&,
                        PassedText) const override {
    ++parses;
    ChannelListRead read;
    read.ok = true;
    ListTransponder transponder;
    transponder.frequency = 11494000;
    transponder.symbolRate = 22000;
    read.list.satellites.push_back({192, "ASTRA", {transponder}});
    read.list.recordsRead = 1;
    return read;
  }
};

}  // namespace tivane::testing
