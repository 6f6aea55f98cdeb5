// SPDX-License-Identifier: GPL-3.0-or-later
// VDR's channels.conf: one service per line,
// Name[,Short][;Provider]:Frequency:Parameters:Source:SymbolRate:VPID:APID:TPID:CAID:SID:NID:TID:RID
#pragma once

#include <string>
#include <string_view>

#include "common/PassedText.h"
#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"
#include "formats/WrittenList.h"

namespace tivane {

// Whether the text's first channel line has the fields of a channels.conf line.
[[nodiscard]] bool LooksLikeVdrChannels(std::string_view head);

// Reads every satellite service ("S" sources), grouped by satellite and by transponder (same
// source, frequency, polarisation, symbol rate and delivery system: each line's own system
// decides whether its service is DVB-S2). Group markers (":...") are skipped; other sources
// count as other services, impossible frequencies and symbol rates as impossible tuning.
// What the reading has passed is handed to `passed`.
[[nodiscard]] ChannelListRead ReadVdrChannels(std::string_view text, PassedText passed = {});

// The database's TV and radio programs as channels.conf lines (UTF-8 names), with what the
// database's details keep of lists read in this run (delivery system, modulation, roll-off, CA
// ids, video stream type, short name, provider); the rest as VDR's defaults. A program without
// a name gets "Service N" (its service id).
[[nodiscard]] WrittenList WriteVdrChannels(const ChannelDatabase& db);

}  // namespace tivane
