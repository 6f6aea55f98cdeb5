// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AppendRecords.h"

#include <optional>
#include <utility>
#include <vector>

#include "db/FreeIdentities.h"

namespace tivane {
namespace {

// Gives each identity of the appended records a value that the existing records do not use.
class IdentityMap {
 public:
  // Identities below `range`, the free ones among them.
  IdentityMap(size_t range, FreeIdentities free)
      : m_free(std::move(free)), m_map(range, kUnmapped) {}

  // The new value of `id`: itself while free, otherwise the smallest free value; nothing when
  // every value is taken (and ever after for that `id`).
  std::optional<size_t> Map(size_t id) {
    if (m_map[id] == kLeftOut) return std::nullopt;
    if (m_map[id] >= 0) return static_cast<size_t>(m_map[id]);
    std::optional<size_t> value = id;
    if (m_free.IsUsed(id)) {
      value = m_free.Take();
    } else {
      m_free.Use(id);
    }
    m_map[id] = value ? static_cast<long>(*value) : kLeftOut;
    return value;
  }

 private:
  static constexpr long kUnmapped = -1;
  static constexpr long kLeftOut = -2;
  FreeIdentities m_free;
  std::vector<long> m_map;
};

}  // namespace

LeftOutRecords AppendRecords(const ChannelDatabase& from, ChannelDatabase& into) {
  // Every identity a record can hold.
  IdentityMap sats(256, FreeSatelliteIds(into, 256));
  IdentityMap tps(65536, FreeTransponderIds(into, 65536));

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
