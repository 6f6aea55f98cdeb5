#include "files/AppendRecords.h"

#include <vector>

namespace tivane {
namespace {

// Gives each identity of the appended records a value that the existing records do not use.
class IdentityMap {
 public:
  explicit IdentityMap(size_t range) : m_taken(range, false), m_map(range, -1) {}

  void MarkUsed(size_t id) { m_taken[id] = true; }

  // The new value of `id`: itself while free, otherwise the smallest free value (or itself when
  // every value is taken).
  size_t Map(size_t id) {
    if (m_map[id] >= 0) return static_cast<size_t>(m_map[id]);
    size_t value = id;
    if (m_taken[id]) {
      while (m_next < m_taken.size() && m_taken[m_next]) ++m_next;
      if (m_next < m_taken.size()) value = m_next;
    }
    m_taken[value] = true;
    m_map[id] = static_cast<long>(value);
    return value;
  }

 private:
  std::vector<bool> m_taken;
  std::vector<long> m_map;
  size_t m_next = 0;
};

}  // namespace

void AppendRecords(const ChannelDatabase& from, ChannelDatabase& into) {
  IdentityMap sats(256);
  IdentityMap tps(65536);
  for (const SatelliteRecord& s : into.Satellites()) sats.MarkUsed(s.SatID());
  for (const TransponderRecord& t : into.Transponders()) tps.MarkUsed(t.TpID());

  for (SatelliteRecord s : from.Satellites()) {
    s.SetSatID(static_cast<uint8_t>(sats.Map(s.SatID())));
    into.AppendSatellite(s);
  }
  for (TransponderRecord t : from.Transponders()) {
    t.SetSatID(static_cast<uint8_t>(sats.Map(t.SatID())));
    t.SetTpID(static_cast<uint16_t>(tps.Map(t.TpID())));
    into.AppendTransponder(t);
  }
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    for (ProgramRecord p : from.Programs(kind)) {
      p.SetSatID(static_cast<uint8_t>(sats.Map(p.SatID())));
      p.SetTpID(static_cast<uint16_t>(tps.Map(p.TpID())));
      into.AppendProgram(kind, p);
    }
  }
}

}  // namespace tivane
