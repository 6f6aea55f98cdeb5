// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite and transponder records an import adds for an outside list's entries, written the
// same way by every import: the spare byte, the position and the LNB of the band.
#pragma once

#include <cstdint>
#include <string>

#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

// `position` in tenths of a degree, west negative; `name` as the receiver stores it.
SatelliteRecord ImportedSatelliteRecord(uint8_t satId, int position, const std::string& name,
                                        bool cBand);

// A transponder's tuning and stream identities as a list gives them.
struct ImportedTuning {
  uint32_t frequency = 0;    // kHz
  uint32_t symbolRate = 0;   // kilosymbols per second
  uint8_t polarisation = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
  uint16_t transportStreamId = 0;
  uint16_t networkId = 0;
};
TransponderRecord ImportedTransponderRecord(uint8_t satId, uint16_t tpId,
                                            const ImportedTuning& tuning);

}  // namespace tivane
