// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ListDetails.h"

#include <cstdlib>

#include "db/SameTransponder.h"

namespace tivane {

// Keeps transponder and program details in two ordered maps under keys built from the records' own
// values. A transponder is looked up by its exact key and then by the nearest same carrier, while
// a program needs its exact carrier, service id and packed record values. Polarisation stands
// before frequency in the key so that one position and polarisation form a single run to walk.
ListDetails::CarrierKey ListDetails::KeyOf(int position, const TransponderRecord& t) {
  return {position, t.Polarisation(), t.Freq(), t.SymbolRate()};
}

uint32_t ListDetails::WhatTheRecordSays(const ProgramRecord& p) {
  // Packs three values into one number for a later comparison: FreeCA 1, EncryptSystem 3 and
  // VideoType 1 give 1 | 6 | 512 = 519.
  return p.FreeCA() | uint32_t{p.EncryptSystem()} << 1 | p.VideoType() << 9;
}

void ListDetails::Note(int position, const TransponderRecord& t,
                       const TransponderDetails& details) {
  TransponderDetails& noted = m_transponders[KeyOf(position, t)];
  // A new entry starts with dvbS2 false, so the first details are stored whatever they are.
  if (!noted.dvbS2 || details.dvbS2) noted = details;
}

const ListDetails::CarrierKey* ListDetails::NoteOf(int position, const TransponderRecord& t) const {
  const CarrierKey key = KeyOf(position, t);
  const auto exact = m_transponders.find(key);
  if (exact != m_transponders.end()) return &exact->first;
  // A transponder edited since: the nearest same carrier noted at the position.
  const Carrier wanted{t.Freq(), t.SymbolRate(), t.Polarisation()};
  const CarrierKey* nearest = nullptr;
  int64_t nearestDistance = 0;
  // Frequency and rate 0 give the lowest key of this position and polarisation, where the run
  // begins.
  for (auto it = m_transponders.lower_bound({position, t.Polarisation(), 0, 0});
       it != m_transponders.end() && std::get<0>(it->first) == position &&
       std::get<1>(it->first) == t.Polarisation();
       ++it) {
    const Carrier noted{std::get<2>(it->first), std::get<3>(it->first), t.Polarisation()};
    if (!SameCarrier(noted, wanted)) continue;
    const int64_t distance = std::llabs(int64_t{noted.frequency} - int64_t{wanted.frequency});
    // On equal distance the one earlier in key order stays.
    if (nearest && distance >= nearestDistance) continue;
    nearest = &it->first;
    nearestDistance = distance;
  }
  return nearest;
}

const TransponderDetails* ListDetails::Of(int position, const TransponderRecord& t) const {
  const CarrierKey* key = NoteOf(position, t);
  return key ? &m_transponders.at(*key) : nullptr;
}

void ListDetails::Note(int position, const TransponderRecord& t, const ProgramRecord& p,
                       const ProgramDetails& details) {
  m_programs[{KeyOf(position, t), p.ServiceID()}] = NotedProgram{WhatTheRecordSays(p), details};
}

const ProgramDetails* ListDetails::Of(int position, const TransponderRecord& t,
                                      const ProgramRecord& p) const {
  const auto found = m_programs.find({KeyOf(position, t), p.ServiceID()});
  if (found == m_programs.end() || found->second.recordSays != WhatTheRecordSays(p)) {
    return nullptr;
  }
  return &found->second.details;
}

void ListDetails::Clear() {
  m_transponders.clear();
  m_programs.clear();
}

}  // namespace tivane
