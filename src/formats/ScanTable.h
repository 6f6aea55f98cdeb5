// SPDX-License-Identifier: GPL-3.0-or-later
// The DVB-S scan tables of linuxtv (dvbv5 format): blocks that start with "[NAME]" and hold
// "KEY = VALUE" lines such as DELIVERY_SYSTEM, FREQUENCY, POLARIZATION and SYMBOL_RATE.
#pragma once

#include <string>
#include <string_view>

#include "common/PassedText.h"
#include "formats/ChannelList.h"

namespace tivane {

// Whether the text holds a block with a DELIVERY_SYSTEM line.
[[nodiscard]] bool LooksLikeScanTable(std::string_view head);

// Reads every DVB-S and DVB-S2 block as a transponder of one satellite at `position` (tenths of
// a degree, west negative) named `name`; blocks of other delivery systems count as other
// services. What the reading has passed is handed to `passed`.
[[nodiscard]] ChannelListRead ReadScanTable(std::string_view text, int position,
                                            const std::string& name, PassedText passed = {});

}  // namespace tivane
