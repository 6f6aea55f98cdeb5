// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmSave.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "common/AtomicFile.h"
#include "files/Backups.h"
#include "files/DbmLayout.h"
#include "files/DbmSlots.h"
#include "files/FileTexts.h"

namespace tivane {
namespace {

// Zeroes a bitmap and its slots, then fills slot i with the i-th record of the range.
template <typename Range, typename ToSlot>
int WriteTable(uint8_t* data, size_t bitmap, size_t bitmapSize, size_t slots, size_t slotSize,
               int slotCount, const Range& records, ToSlot toSlot) {
  std::memset(data + bitmap, 0, bitmapSize);
  std::memset(data + slots, 0, slotSize * static_cast<size_t>(slotCount));
  int i = 0;
  for (const auto& record : records) {
    if (i == slotCount) break;
    toSlot(record, i).CopyTo(data + slots + slotSize * static_cast<size_t>(i));
    dbm::SetBitmapBit(data + bitmap, i);
    ++i;
  }
  return i;
}

}  // namespace

void PrepareForDbmSave(ChannelDatabase& db) {
  db.Normalize(TransponderOrder::ByFrequency);

  // For each satellite in list order: its TV programs, then its radio programs, each in list
  // order. The programs are put into buckets by SatID once and the buckets read in satellite
  // order; Normalize has just made every SatID unique, so each program is taken at most once.
  struct Entry {
    ProgramListKind list;
    ProgramNode node;
  };
  std::array<std::vector<Entry>, 256> tv, radio;
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    const ProgramList& list = db.Programs(kind);
    auto& buckets = kind == ProgramListKind::Tv ? tv : radio;
    for (auto it = list.begin(); it != list.end(); ++it) buckets[it->SatID()].push_back({kind, it});
  }
  // Moving each taken program to the end of the list its Radio flag names leaves the programs
  // of no satellite at the front, where they are removed.
  size_t taken[2] = {0, 0};
  for (const SatelliteRecord& sat : db.Satellites()) {
    for (const auto* bucket : {&tv[sat.SatID()], &radio[sat.SatID()]}) {
      for (const Entry& e : *bucket) {
        const ProgramListKind target = e.node->ListKind();
        if (target == e.list) {
          db.MoveBefore(e.list, e.node, db.Programs(e.list).end());
        } else {
          db.AppendProgram(target, *e.node);
          db.Remove(e.list, e.node);
        }
        ++taken[target == ProgramListKind::Tv ? 0 : 1];
      }
    }
  }
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    const size_t keep = taken[kind == ProgramListKind::Tv ? 0 : 1];
    while (db.Programs(kind).size() > keep) db.Remove(kind, db.Programs(kind).begin());
  }
}

void WriteSlotTables(const ChannelDatabase& db, DbmTemplate& dbmTemplate, DbmSaveResult* counts) {
  // What goes in: the satellites that have slots, their transponders that have slots, and the
  // programs of those, TV and then radio (programs are numbered through both lists).
  std::vector<const SatelliteRecord*> satellites;
  std::vector<bool> satelliteIn(256, false);
  for (const SatelliteRecord& s : db.Satellites()) {
    if (static_cast<int>(satellites.size()) == dbm::kSatelliteSlotCount) break;
    satellites.push_back(&s);
    satelliteIn[s.SatID()] = true;
  }
  std::vector<const TransponderRecord*> transponders;
  std::vector<bool> transponderIn(65536, false);
  for (const TransponderRecord& t : db.Transponders()) {
    if (static_cast<int>(transponders.size()) == dbm::kTransponderSlotCount) break;
    if (!satelliteIn[t.SatID()]) continue;
    transponders.push_back(&t);
    transponderIn[t.TpID()] = true;
  }
  std::vector<const ProgramRecord*> programs;
  programs.reserve(static_cast<size_t>(db.TvCount() + db.RadioCount()));
  for (const ProgramList* list : {&db.TvPrograms(), &db.RadioPrograms()}) {
    for (const ProgramRecord& p : *list) {
      if (satelliteIn[p.SatID()] && transponderIn[p.TpID()]) programs.push_back(&p);
    }
  }

  uint8_t* data = dbmTemplate.Data();
  const int sats =
      WriteTable(data, dbm::kSatelliteBitmap, dbm::kSatelliteBitmapSize, dbm::kSatelliteSlots,
                 dbm::kSatelliteSlotSize, dbm::kSatelliteSlotCount, satellites,
                 [](const SatelliteRecord* r, int) { return SatelliteToSlot(*r); });
  const int tps =
      WriteTable(data, dbm::kTransponderBitmap, dbm::kTransponderBitmapSize, dbm::kTransponderSlots,
                 dbm::kTransponderSlotSize, dbm::kTransponderSlotCount, transponders,
                 [](const TransponderRecord* r, int) { return TransponderToSlot(*r); });
  const int progs =
      WriteTable(data, dbm::kProgramBitmap, dbm::kProgramBitmapSize, dbm::kProgramSlots,
                 dbm::kProgramSlotSize, dbm::kProgramSlotCount, programs,
                 [](const ProgramRecord* r, int k) { return ProgramToSlot(*r, k); });
  dbmTemplate.Seal();
  if (counts) {
    counts->satellitesWritten = sats;
    counts->transpondersWritten = tps;
    counts->programsWritten = progs;
    counts->leftOut = {db.SatelliteCount() - sats, db.TransponderCount() - tps,
                       db.TvCount() + db.RadioCount() - progs};
  }
}

std::vector<uint8_t> DbmFileBytes(ChannelDatabase& db, DbmTemplate* dbmTemplate,
                                  DbmSaveResult* counts) {
  std::optional<DbmTemplate> blank;
  if (!dbmTemplate) blank = DbmTemplate::Blank();
  DbmTemplate& target = dbmTemplate ? *dbmTemplate : *blank;
  PrepareForDbmSave(db);
  WriteSlotTables(db, target, counts);
  return std::vector<uint8_t>(target.Bytes().begin(), target.Bytes().end());
}

DbmSaveResult SaveDbmFile(const std::string& path, ChannelDatabase& db, DbmTemplate* dbmTemplate,
                          Backup backup) {
  DbmSaveResult r;
  const std::vector<uint8_t> bytes = DbmFileBytes(db, dbmTemplate, &r);
  // The old file is kept among the backups once the new one is known to be written in full.
  AtomicFileSet set;
  const bool staged = set.Stage(path, bytes.data(), bytes.size(), &r.detail);
  if (staged && backup == Backup::Take && !BackUpReplacedFiles(set, &r.detail)) {
    r.message = r.detail;
    r.icon = Icon::Error;
    return r;
  }
  r.written = staged && set.Commit(&r.detail);
  r.message = r.written ? file_texts::kSaveSucceeded : file_texts::kSaveFailed;
  r.icon = r.written ? Icon::Info : Icon::Error;
  return r;
}

}  // namespace tivane
