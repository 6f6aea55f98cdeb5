// SPDX-License-Identifier: GPL-3.0-or-later
// The two C sources of the firmware's default channel list, as text with CR LF line breaks and
// no line break at the end.
#pragma once

#include <string>

#include "db/ChannelDatabase.h"

namespace tivane {

// The satellite table (astDefSatList) and the transponder table (astDefTpList), transponders
// grouped under comments by PositionCode. Expects a normalised database.
[[nodiscard]] std::string SatTpSourceText(const ChannelDatabase& db);

// Every TV and then every radio program record as one byte list.
[[nodiscard]] std::string ProgSourceText(const ChannelDatabase& db);

// `text` as a C string literal's content: `"` and `\` escaped, control bytes as octal escapes.
[[nodiscard]] std::string EscapeCString(const std::string& text);

}  // namespace tivane
