// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Duplicates.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace tivane {
namespace {

// Finds repeated rows in one pass from the top, so the first row of a group is kept and later ones
// are reported by index. Programs must match exactly, transponders only within this distance in
// kHz.
constexpr int64_t kSameTransponderKhz = 2000;

}  // namespace

std::vector<int> DuplicateProgramRows(const std::vector<ProgramNode>& rows) {
  std::set<std::pair<uint16_t, uint16_t>> seen;
  std::vector<int> duplicates;
  for (size_t i = 0; i < rows.size(); ++i) {
    // insert() reports false when the pair is already there.
    if (!seen.insert({rows[i]->ServiceID(), rows[i]->TpID()}).second) {
      duplicates.push_back(static_cast<int>(i));
    }
  }
  return duplicates;
}

std::vector<int> DuplicateTransponderRows(const std::vector<TransponderNode>& rows) {
  // Frequencies of the first rows seen, by satellite and polarisation.
  std::map<std::pair<uint8_t, uint32_t>, std::vector<int64_t>> firsts;
  std::vector<int> duplicates;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TransponderRecord& t = *rows[i];
    std::vector<int64_t>& kept = firsts[{t.SatID(), t.Polarisation()}];
    const int64_t freq = static_cast<int32_t>(t.Freq());
    bool duplicate = false;
    // Compares with kept rows only, so closeness does not chain: of 11000000, 11001500 and
    // 11003000 only the second is a duplicate.
    for (int64_t other : kept) duplicate |= std::llabs(freq - other) <= kSameTransponderKhz;
    if (duplicate) {
      duplicates.push_back(static_cast<int>(i));
    } else {
      kept.push_back(freq);
    }
  }
  return duplicates;
}

}  // namespace tivane
