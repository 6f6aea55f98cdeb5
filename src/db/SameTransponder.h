// SPDX-License-Identifier: GPL-3.0-or-later
// When two transponder entries stand for the same carrier: within one list, and across two lists.
#pragma once

#include <cstdint>
#include <vector>

#include "db/TransponderRecord.h"

namespace tivane {

// What the rule compares of a transponder.
struct Carrier {
  uint32_t frequency = 0;     // kHz
  uint32_t symbolRate = 0;    // kilosymbols per second
  uint32_t polarisation = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
  int group = 0;              // carriers of different groups (say, satellites) never match
};

// The record's carrier, grouped by its SatID.
Carrier CarrierOf(const TransponderRecord& transponder);

// Within one list: the same frequency, polarisation and symbol rate (and group).
bool IdenticalCarriers(const Carrier& a, const Carrier& b);

// Across two lists: the same group and polarisation, symbol rates within 10 % of the larger, and
// frequencies at most min(2 MHz, half the smaller symbol rate) apart.
bool SameCarrier(const Carrier& a, const Carrier& b);

// For each carrier of `input`, the index into `existing` of the carrier it is the same as
// (`SameCarrier`), or -1. Each existing carrier is taken by at most one distinct input carrier,
// the nearest (frequency, then symbol rate, then list order); identical input carriers share one
// match. Input carriers are compared with existing ones only, so matches never chain.
std::vector<int> MatchCarriers(const std::vector<Carrier>& existing,
                               const std::vector<Carrier>& input);

}  // namespace tivane
