// SPDX-License-Identifier: GPL-3.0-or-later
// The key that links a satellite's row in the default tables with its transponders' rows.
#pragma once

#include "db/SatelliteRecord.h"

namespace tivane {

// 10 x the eastward position in tenths of a degree (0-3600), plus 1 for a C-band LNB.
[[nodiscard]] int PositionCode(const SatelliteRecord& satellite);

}  // namespace tivane
