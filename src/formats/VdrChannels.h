// SPDX-License-Identifier: GPL-3.0-or-later
// VDR's channels.conf: one service per line,
// Name[,Short][;Provider]:Frequency:Parameters:Source:SymbolRate:VPID:APID:TPID:CAID:SID:NID:TID:RID
#pragma once

#include <string>
#include <string_view>

#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"

namespace tivane {

// Whether the text's first channel line has the fields of a channels.conf line.
[[nodiscard]] bool LooksLikeVdrChannels(std::string_view head);

// Reads every satellite service ("S" sources), grouped by satellite and by transponder (same
// source, frequency and polarisation). Group markers (":...") are skipped; other sources count
// as other services.
[[nodiscard]] ChannelListRead ReadVdrChannels(std::string_view text);

// The database's TV and radio programs as channels.conf lines (UTF-8 names); what the database
// does not hold is written as VDR's defaults.
[[nodiscard]] std::string WriteVdrChannels(const ChannelDatabase& db);

}  // namespace tivane
