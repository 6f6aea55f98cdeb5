// SPDX-License-Identifier: GPL-3.0-or-later
// The satellites.xml of Enigma2 and Neutrino receivers: <sat name position> elements holding
// <transponder frequency symbol_rate polarization system> elements.
#pragma once

#include <string>
#include <string_view>

#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"

namespace tivane {

// Whether the text looks like a satellites.xml (it holds a <sat> element).
[[nodiscard]] bool LooksLikeSatellitesXml(std::string_view head);

// Reads every <sat> and its transponders (frequency kHz, symbol rate in symbols per second,
// `system` 1 = DVB-S2). Entities in names are decoded; unknown elements and attributes are
// ignored.
[[nodiscard]] ChannelListRead ReadSatellitesXml(std::string_view text);

// The database's satellites and their transponders as a satellites.xml (UTF-8).
[[nodiscard]] std::string WriteSatellitesXml(const ChannelDatabase& db);

}  // namespace tivane
