// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FreeIdentities.h"

#include "db/ChannelDatabase.h"

namespace tivane {

// The scan resumes at the identity handed out last, which is marked by now, and steps over marked
// ones: with 0 and 2 used, the calls give 1, then 3.
std::optional<size_t> FreeIdentities::Take() {
  while (m_next < m_used.size() && m_used[m_next]) ++m_next;
  if (m_next == m_used.size()) return std::nullopt;
  m_used[m_next] = true;
  return m_next;
}

FreeIdentities FreeSatelliteIds(const ChannelDatabase& db, size_t limit) {
  FreeIdentities ids(limit);
  for (const SatelliteRecord& s : db.Satellites()) ids.Use(s.SatID());
  return ids;
}

// Works from TpID alone, whichever satellite the transponders belong to.
FreeIdentities FreeTransponderIds(const ChannelDatabase& db, size_t limit) {
  FreeIdentities ids(limit);
  for (const TransponderRecord& t : db.Transponders()) ids.Use(t.TpID());
  return ids;
}

}  // namespace tivane
