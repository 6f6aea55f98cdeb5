// SPDX-License-Identifier: GPL-3.0-or-later
// The satellites.xml of Enigma2 and Neutrino receivers: <sat name position> elements holding
// <transponder frequency symbol_rate polarization system> elements.
#pragma once

#include <string>
#include <string_view>

#include "common/PassedText.h"
#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"
#include "formats/WrittenList.h"

namespace tivane {

// Whether the text looks like a satellites.xml (it holds a <sat> element).
[[nodiscard]] bool LooksLikeSatellitesXml(std::string_view head);

// Reads every <sat> and its transponders (frequency kHz, symbol rate in symbols per second,
// `system` 1 = DVB-S2, `modulation`, `rolloff`). Entities in names are decoded; unknown elements
// and attributes are ignored; impossible frequencies and symbol rates count as impossible tuning.
// What the reading has passed is handed to `passed`.
[[nodiscard]] ChannelListRead ReadSatellitesXml(std::string_view text, PassedText passed = {});

// The database's satellites and their transponders as a satellites.xml (UTF-8): one <sat> per
// orbital position with the transponders of every band there; DVB-S2 with its modulation and
// roll-off where the database's details keep them from a list of this run, DVB-S otherwise.
// Control characters XML cannot hold are left out of names and counted.
[[nodiscard]] WrittenList WriteSatellitesXml(const ChannelDatabase& db);

}  // namespace tivane
