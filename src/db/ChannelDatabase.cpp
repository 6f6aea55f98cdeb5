// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ChannelDatabase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "db/FreeIdentities.h"
#include "db/FrequencySort.h"

namespace tivane {
namespace {

// A mutable iterator for a const node of `list` (constant time).
template <typename List>
typename List::iterator Mutable(List& list, typename List::const_iterator node) {
  // Erasing an empty range removes nothing but returns a mutable iterator to the same place.
  // `node` must belong to `list`.
  return list.erase(node, node);
}

}  // namespace

// Node references taken before this call no longer point to anything.
void ChannelDatabase::Clear() {
  m_satellites.clear();
  m_transponders.clear();
  m_tv.clear();
  m_radio.clear();
  m_details.Clear();
}

SatelliteNode ChannelDatabase::AppendSatellite(const SatelliteRecord& record) {
  return m_satellites.insert(m_satellites.end(), record);
}

TransponderNode ChannelDatabase::AppendTransponder(const TransponderRecord& record) {
  return m_transponders.insert(m_transponders.end(), record);
}

ProgramNode ChannelDatabase::AppendProgram(ProgramListKind kind, const ProgramRecord& record) {
  ProgramList& list = MutablePrograms(kind);
  return list.insert(list.end(), record);
}

// `node` must refer to a record, not end(). Transponders and programs that carry the satellite's
// SatID stay until Renumber drops them.
void ChannelDatabase::Remove(SatelliteNode node) { m_satellites.erase(node); }

void ChannelDatabase::Remove(TransponderNode node) { m_transponders.erase(node); }

void ChannelDatabase::Remove(ProgramListKind kind, ProgramNode node) {
  MutablePrograms(kind).erase(node);
}

// Assigns in place, so references to the node stay valid. A changed SatID is not passed on to the
// transponders or programs that used the old one.
void ChannelDatabase::Replace(SatelliteNode node, const SatelliteRecord& record) {
  *Mutable(m_satellites, node) = record;
}

void ChannelDatabase::Replace(TransponderNode node, const TransponderRecord& record) {
  *Mutable(m_transponders, node) = record;
}

void ChannelDatabase::Replace(ProgramListKind kind, ProgramNode node, const ProgramRecord& record) {
  *Mutable(MutablePrograms(kind), node) = record;
}

// Splicing relinks the node without copying the record, so references to it remain valid.
void ChannelDatabase::MoveBefore(SatelliteNode node, SatelliteNode position) {
  m_satellites.splice(position, m_satellites, node);
}

void ChannelDatabase::MoveBefore(TransponderNode node, TransponderNode position) {
  m_transponders.splice(position, m_transponders, node);
}

void ChannelDatabase::MoveBefore(ProgramListKind kind, ProgramNode node, ProgramNode position) {
  ProgramList& list = MutablePrograms(kind);
  list.splice(position, list, node);
}

SatelliteNode ChannelDatabase::FindSatellite(uint8_t satId) const {
  return std::find_if(m_satellites.begin(), m_satellites.end(),
                      [satId](const SatelliteRecord& r) { return r.SatID() == satId; });
}

TransponderNode ChannelDatabase::FindTransponder(uint16_t tpId) const {
  return std::find_if(m_transponders.begin(), m_transponders.end(),
                      [tpId](const TransponderRecord& r) { return r.TpID() == tpId; });
}

// Nothing is reserved: until a record with the returned id is appended, a second call gives the
// same id.
uint8_t ChannelDatabase::NextFreeSatID() const {
  return static_cast<uint8_t>(
      FreeSatelliteIds(*this, kMaxSatellites).Take().value_or(kNoFreeSatID));
}

uint16_t ChannelDatabase::NextFreeTpID() const {
  return static_cast<uint16_t>(
      FreeTransponderIds(*this, kMaxTransponders).Take().value_or(kNoFreeTpID));
}

// Works on copies and then rewrites the whole list, so transponder nodes taken earlier must not be
// used afterwards.
void ChannelDatabase::RegroupTransponders(TransponderOrder order) {
  // A single transponder without a satellite therefore passes through here; in Normalize it is
  // Renumber that removes it.
  if (m_transponders.size() < 2) return;
  std::vector<TransponderRecord> records(m_transponders.begin(), m_transponders.end());
  // Indices of the records of each SatID, in list order.
  std::array<std::vector<int>, 256> bySatId;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    bySatId[records[i].SatID()].push_back(i);
  }
  std::vector<TransponderRecord> grouped;
  grouped.reserve(records.size());
  for (const SatelliteRecord& sat : m_satellites) {
    // Marks where this satellite's group starts, so that the sort below leaves the groups before
    // it alone.
    const size_t first = grouped.size();
    // Each transponder goes to the first satellite of its SatID only: a repeated SatID must not
    // copy it again.
    for (int index : bySatId[sat.SatID()]) grouped.push_back(records[index]);
    bySatId[sat.SatID()].clear();
    if (order == TransponderOrder::ByFrequency) {
      SortByFrequency(grouped.begin() + static_cast<long>(first), grouped.end());
    }
  }
  // Transponders whose SatID no satellite has were never copied to `grouped` and disappear here.
  m_transponders.assign(grouped.begin(), grouped.end());
}

void ChannelDatabase::RederiveProgramSatIDs() {
  // SatID of the first transponder carrying each TpID (-1: none), as a scan would find it.
  std::vector<int16_t> satIdOfTp(65536, -1);
  for (auto it = m_transponders.rbegin(); it != m_transponders.rend(); ++it) {
    satIdOfTp[it->TpID()] = it->SatID();
  }
  for (ProgramList* list : {&m_tv, &m_radio}) {
    for (ProgramRecord& program : *list) {
      const int16_t satId = satIdOfTp[program.TpID()];
      // A program whose TpID no transponder carries keeps its SatID; Renumber later removes it.
      if (satId >= 0 && program.SatID() != satId) program.SetSatID(static_cast<uint8_t>(satId));
    }
  }
}

// Works downwards, satellites, then transponders, then programs, since each step looks up old ids
// in the maps filled by the steps before. Satellites with SatIDs 7 and 3 become 0 and 1, and a
// transponder with SatID 3 then gets 1.
void ChannelDatabase::Renumber() {
  std::array<int16_t, 256> satMap;
  satMap.fill(-1);
  int16_t position = 0;
  for (SatelliteRecord& sat : m_satellites) {
    // The old id has to be read as the map index before SetSatID overwrites it; the same holds for
    // TpID below.
    satMap[sat.SatID()] = position;
    sat.SetSatID(static_cast<uint8_t>(position));
    ++position;
  }
  std::vector<int32_t> tpMap(65536, -1);
  int32_t tpPosition = 0;
  for (auto it = m_transponders.begin(); it != m_transponders.end();) {
    const int16_t newSat = satMap[it->SatID()];
    if (newSat < 0) {
      // A removed transponder takes no position, so the new TpIDs run on without gaps, and its
      // entry in tpMap stays -1 unless another transponder has the same TpID.
      it = m_transponders.erase(it);
      continue;
    }
    it->SetSatID(static_cast<uint8_t>(newSat));
    tpMap[it->TpID()] = tpPosition;
    it->SetTpID(static_cast<uint16_t>(tpPosition));
    ++tpPosition;
    ++it;
  }
  // Programs come last because tpMap is complete only after the whole transponder pass.
  RenumberPrograms(m_tv, satMap.data(), tpMap.data());
  RenumberPrograms(m_radio, satMap.data(), tpMap.data());
}

// TV and radio alike: a program that loses its transponder or its satellite is removed.
void ChannelDatabase::RenumberPrograms(ProgramList& list, const int16_t* satMap,
                                       const int32_t* tpMap) {
  for (auto it = list.begin(); it != list.end();) {
    // Both ids in the program are still the old ones here. With tpMap[12] at 3, a program with
    // TpID 12 gets TpID 3.
    const int32_t newTp = tpMap[it->TpID()];
    const int16_t newSat = satMap[it->SatID()];
    // An outdated SatID is enough to remove a program even when its transponder exists, which is
    // why Normalize rederives the SatIDs first.
    if (newTp < 0 || newSat < 0) {
      it = list.erase(it);
      continue;
    }
    it->SetTpID(static_cast<uint16_t>(newTp));
    it->SetSatID(static_cast<uint8_t>(newSat));
    ++it;
  }
}

// The order of the steps matters: regrouping settles the positions that Renumber turns into ids,
// and rederiving repairs program SatIDs while the old ids still link the lists.
void ChannelDatabase::Normalize(TransponderOrder order) {
  RegroupTransponders(order);
  RederiveProgramSatIDs();
  Renumber();
}

}  // namespace tivane
