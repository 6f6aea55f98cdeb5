// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's working data: satellites, transponders, TV and radio programs in receiver order.
#pragma once

#include <cstdint>
#include <list>

#include "db/ListDetails.h"
#include "db/ProgramRecord.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

constexpr int kMaxSatellites = 60;
constexpr int kMaxTransponders = 2000;
constexpr int kMaxPrograms = 4000;
constexpr uint8_t kNoFreeSatID = 255;
constexpr uint16_t kNoFreeTpID = 0xFFFF;

// How RegroupTransponders orders each satellite's transponders: as they are listed, or by
// frequency (the Sort Transponder choice; a DBM save always sorts).
enum class TransponderOrder { AsListed, ByFrequency };

using SatelliteList = std::list<SatelliteRecord>;
using TransponderList = std::list<TransponderRecord>;
using ProgramList = std::list<ProgramRecord>;
// Node references: stable while the node stays in its list.
using SatelliteNode = SatelliteList::const_iterator;
using TransponderNode = TransponderList::const_iterator;
using ProgramNode = ProgramList::const_iterator;

class ChannelDatabase {
 public:
  const SatelliteList& Satellites() const { return m_satellites; }
  const TransponderList& Transponders() const { return m_transponders; }
  const ProgramList& Programs(ProgramListKind kind) const {
    return kind == ProgramListKind::Tv ? m_tv : m_radio;
  }
  const ProgramList& TvPrograms() const { return m_tv; }
  const ProgramList& RadioPrograms() const { return m_radio; }

  bool UnlinkedImage() const { return m_unlinkedImage; }
  void SetUnlinkedImage(bool on) { m_unlinkedImage = on; }
  bool Modified() const { return m_modified; }
  void SetModified(bool on) { m_modified = on; }

  int SatelliteCount() const { return static_cast<int>(m_satellites.size()); }
  int TransponderCount() const { return static_cast<int>(m_transponders.size()); }
  int TvCount() const { return static_cast<int>(m_tv.size()); }
  int RadioCount() const { return static_cast<int>(m_radio.size()); }

  // What lists of other programs said beyond the records, for exports in the same run.
  const ListDetails& Details() const { return m_details; }
  ListDetails& MutableDetails() { return m_details; }

  // Empties all four lists and the details (the flags stay).
  void Clear();

  SatelliteNode AppendSatellite(const SatelliteRecord& record);
  TransponderNode AppendTransponder(const TransponderRecord& record);
  ProgramNode AppendProgram(ProgramListKind kind, const ProgramRecord& record);

  void Remove(SatelliteNode node);
  void Remove(TransponderNode node);
  void Remove(ProgramListKind kind, ProgramNode node);

  // Overwrites the record held by a node (an edit).
  void Replace(SatelliteNode node, const SatelliteRecord& record);
  void Replace(TransponderNode node, const TransponderRecord& record);
  void Replace(ProgramListKind kind, ProgramNode node, const ProgramRecord& record);

  // Moves `node` within its list to just before `position` (end() puts it last).
  void MoveBefore(SatelliteNode node, SatelliteNode position);
  void MoveBefore(TransponderNode node, TransponderNode position);
  void MoveBefore(ProgramListKind kind, ProgramNode node, ProgramNode position);

  // The first record with that identity, or end().
  SatelliteNode FindSatellite(uint8_t satId) const;
  TransponderNode FindTransponder(uint16_t tpId) const;

  // The smallest identity no record uses: 0-59 or kNoFreeSatID, 0-1999 or kNoFreeTpID.
  uint8_t NextFreeSatID() const;
  uint16_t NextFreeTpID() const;

  // Groups transponders by satellite in satellite order (dropping orphans), each group in
  // `order`; a transponder goes with the first satellite of its SatID only, so the list never
  // grows. A list of fewer than two records is left alone.
  void RegroupTransponders(TransponderOrder order);
  // Copies each program's transponder's SatID into the program.
  void RederiveProgramSatIDs();
  // Makes SatID and TpID equal to list positions; removes what no longer links up.
  void Renumber();
  // RegroupTransponders, RederiveProgramSatIDs and Renumber, run before data leaves the editor.
  void Normalize(TransponderOrder order);

 private:
  ProgramList& MutablePrograms(ProgramListKind kind) {
    return kind == ProgramListKind::Tv ? m_tv : m_radio;
  }
  void RenumberPrograms(ProgramList& list, const int16_t* satMap, const int32_t* tpMap);

  SatelliteList m_satellites;
  TransponderList m_transponders;
  ProgramList m_tv;
  ProgramList m_radio;
  ListDetails m_details;
  bool m_unlinkedImage = false;
  bool m_modified = false;
};

}  // namespace tivane
