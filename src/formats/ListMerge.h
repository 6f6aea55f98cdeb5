// SPDX-License-Identifier: GPL-3.0-or-later
// Merges a channel list read from a satellites.xml, a VDR channels.conf or a scan table into the
// database.
#pragma once

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"
#include "formats/ImportOptions.h"
#include "formats/ImportSummary.h"

namespace tivane {

// A satellite is found again by its orbital position and band (C band below 10,000 MHz), a
// transponder of the database by `MatchCarriers` on that satellite (its frequency and symbol rate
// are then updated in place), a program by its transponder and service id (updated in place).
// Entries of the list itself are one transponder only when identical. New records get the next free identities. Satellites not in `options.positions`
// (when given) and DVB-S2 transponders (unless asked for) are left out with their programs.
// A capacity limit shows its warning through the reporter and ends the merge; what was merged
// stays.
[[nodiscard]] ImportSummary MergeChannelList(ChannelDatabase& db, const ChannelList& list,
                                             const ImportOptions& options, Reporter& reporter);

// The records a list's entries stand for (identities given by the caller).
[[nodiscard]] SatelliteRecord ListSatelliteRecord(const ListSatellite& satellite, bool cBand,
                                                  uint8_t satId, NameEncodingChoice encoding = {});
[[nodiscard]] TransponderRecord ListTransponderRecord(const ListTransponder& transponder,
                                                      uint8_t satId, uint16_t tpId);
[[nodiscard]] ProgramRecord ListProgramRecord(const ListService& service,
                                              const ListTransponder& transponder,
                                              const std::string& name, uint16_t tpId,
                                              uint8_t satId);

}  // namespace tivane
