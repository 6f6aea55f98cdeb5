// SPDX-License-Identifier: GPL-3.0-or-later
// Builds records and whole databases for tests and benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include "db/ChannelDatabase.h"

namespace tivane::testing {

SatelliteRecord MakeSatellite(uint8_t satId, const std::string& name = "SAT", int16_t angle = 192);
TransponderRecord MakeTransponder(uint8_t satId, uint16_t tpId, uint32_t freqKhz = 11000000,
                                  uint32_t symbolRate = 27500, uint32_t polarisation = 0);
ProgramRecord MakeProgram(uint16_t tpId, uint8_t satId, const std::string& name = "PROG",
                          uint16_t serviceId = 1);

// A record with every byte set to a different value (seeded), for byte-exact round trips.
template <typename Record>
Record PatternRecord(uint8_t seed) {
  Record r;
  for (size_t i = 0; i < Record::kSize; ++i) {
    r.Bytes()[i] = static_cast<uint8_t>(seed + i * 7 + 1);
  }
  return r;
}

// A normalised database of `satellites` satellites (each on a DiSEqC input of its own, up to
// 32), `transponders` transponders spread over them
// and `programs` programs (every tenth one radio) spread over the transponders. With `shuffle`,
// the transponder and program lists are put out of order (deterministically).
ChannelDatabase BuildDatabase(int satellites, int transponders, int programs,
                              bool shuffle = false);

// A small list the check finds nothing in: "Astra" (19.2E) and "Hotbird" (13.0E) on DiSEqC 1.0
// inputs A and B with universal LNBs; transponders 0 (11494 H 22000) and 1 (12187 H 27500) on
// Astra, 2 (11034 V 27500) on Hotbird; TV "Das Erste" (tp 0, service 1), "RTL" (tp 1,
// service 2), "Rai 1" (tp 2, service 3); radio "Radio One" (tp 0, service 10, no video).
ChannelDatabase BuildCleanList();

// The four lists hold the same records, byte for byte, in the same order.
bool SameData(const ChannelDatabase& a, const ChannelDatabase& b);

}  // namespace tivane::testing
