// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AppendRecords.h"

#include <optional>
#include <vector>

namespace tivane {
namespace {

// Gives each identity of the appended records a value that the existing records do not use.
class IdentityMap {
 public:
  explicit IdentityMap(size_t range) : m_taken(range, false), m_map(range, kUnmapped) {}

  void MarkUsed(size_t id) { m_taken[id] = true; }

  // The new value of `id`: itself while free, otherwise the smallest free value; nothing when
  // every value is taken (and ever after for that `id`).
  std::optional<size_t> Map(size_t id) {
    if (m_map[id] == kLeftOut) return std::nullopt;
    if (m_map[id] >= 0) return static_cast<size_t>(m_map[id]);
    size_t value = id;
    if (m_taken[id]) {
      while (m_next < m_taken.size() && m_taken[m_next]) ++m_next;
      if (m_next == m_taken.size()) {
        m_map[id] = kLeftOut;
        return std::nullopt;
      }
      value = m_next;
    }
    m_taken[value] = true;
    m_map[id] = static_cast<long>(value);
    return value;
  }

 private:
  static constexpr long kUnmapped = -1;
  static constexpr long kLeftOut = -2;
  std::vector<bool> m_taken;
  std::vector<long> m_map;
  size_t m_next = 0;
};

}  // namespace

LeftOutRecords AppendRecords(const ChannelDatabase& from, ChannelDatabase& into) {
  IdentityMap sats(256);
  IdentityMap tps(65536);
  for (const SatelliteRecord& s : into.Satellites()) sats.MarkUsed(s.SatID());
  for (const TransponderRecord& t : into.Transponders()) tps.MarkUsed(t.TpID());

  LeftOutRecords leftOut;
  for (SatelliteRecord s : from.Satellites()) {
    const std::optional<size_t> satId = sats.Map(s.SatID());
    if (!satId) {
      ++leftOut.satellites;
      continue;
    }
    s.SetSatID(static_cast<uint8_t>(*satId));
    into.AppendSatellite(s);
  }
  // A record whose satellite was left out is not given an identity of its own: it goes too.
  std::vector<bool> tpLeftOut(65536, false);
  for (TransponderRecord t : from.Transponders()) {
    const std::optional<size_t> satId = sats.Map(t.SatID());
    const std::optional<size_t> tpId = satId ? tps.Map(t.TpID()) : std::nullopt;
    if (!tpId) {
      tpLeftOut[t.TpID()] = true;
      ++leftOut.transponders;
      continue;
    }
    t.SetSatID(static_cast<uint8_t>(*satId));
    t.SetTpID(static_cast<uint16_t>(*tpId));
    into.AppendTransponder(t);
  }
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    for (ProgramRecord p : from.Programs(kind)) {
      const std::optional<size_t> satId = sats.Map(p.SatID());
      const std::optional<size_t> tpId =
          satId && !tpLeftOut[p.TpID()] ? tps.Map(p.TpID()) : std::nullopt;
      if (!tpId) {
        ++leftOut.programs;
        continue;
      }
      p.SetSatID(static_cast<uint8_t>(*satId));
      p.SetTpID(static_cast<uint16_t>(*tpId));
      into.AppendProgram(kind, p);
    }
  }
  return leftOut;
}

}  // namespace tivane
