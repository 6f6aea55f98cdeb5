#include "files/DbmSave.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "common/AtomicFile.h"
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
  db.SetSortTransponders(true);
  db.Normalize();

  // For each satellite in list order: its TV programs, then its radio programs, each in list
  // order. Programs are sorted into buckets by SatID once, then the buckets are read in
  // satellite order.
  std::array<std::vector<const ProgramRecord*>, 256> tv, radio;
  for (const ProgramRecord& p : db.TvPrograms()) tv[p.SatID()].push_back(&p);
  for (const ProgramRecord& p : db.RadioPrograms()) radio[p.SatID()].push_back(&p);
  std::vector<ProgramRecord> grouped;
  grouped.reserve(static_cast<size_t>(db.TvCount() + db.RadioCount()));
  for (const SatelliteRecord& sat : db.Satellites()) {
    for (const ProgramRecord* p : tv[sat.SatID()]) grouped.push_back(*p);
    for (const ProgramRecord* p : radio[sat.SatID()]) grouped.push_back(*p);
  }
  for (ProgramListKind kind : {ProgramListKind::Tv, ProgramListKind::Radio}) {
    while (!db.Programs(kind).empty()) db.Remove(kind, db.Programs(kind).begin());
  }
  for (const ProgramRecord& p : grouped) {
    db.AppendProgram(p.Radio() ? ProgramListKind::Radio : ProgramListKind::Tv, p);
  }
  db.SetSortTransponders(false);
}

void WriteSlotTables(const ChannelDatabase& db, DbmTemplate& dbmTemplate, DbmSaveResult* counts) {
  uint8_t* data = dbmTemplate.Data();
  const int sats =
      WriteTable(data, dbm::kSatelliteBitmap, dbm::kSatelliteBitmapSize, dbm::kSatelliteSlots,
                 dbm::kSatelliteSlotSize, dbm::kSatelliteSlotCount, db.Satellites(),
                 [](const SatelliteRecord& r, int) { return SatelliteToSlot(r); });
  const int tps =
      WriteTable(data, dbm::kTransponderBitmap, dbm::kTransponderBitmapSize, dbm::kTransponderSlots,
                 dbm::kTransponderSlotSize, dbm::kTransponderSlotCount, db.Transponders(),
                 [](const TransponderRecord& r, int) { return TransponderToSlot(r); });
  // Programs are numbered through the TV list and then on through the radio list.
  std::vector<const ProgramRecord*> programs;
  programs.reserve(static_cast<size_t>(db.TvCount() + db.RadioCount()));
  for (const ProgramRecord& p : db.TvPrograms()) programs.push_back(&p);
  for (const ProgramRecord& p : db.RadioPrograms()) programs.push_back(&p);
  const int progs =
      WriteTable(data, dbm::kProgramBitmap, dbm::kProgramBitmapSize, dbm::kProgramSlots,
                 dbm::kProgramSlotSize, dbm::kProgramSlotCount, programs,
                 [](const ProgramRecord* r, int k) { return ProgramToSlot(*r, k); });
  dbmTemplate.Seal();
  if (counts) {
    counts->satellitesWritten = sats;
    counts->transpondersWritten = tps;
    counts->programsWritten = progs;
  }
}

DbmSaveResult SaveDbmFile(const std::string& path, ChannelDatabase& db, DbmTemplate* dbmTemplate) {
  std::optional<DbmTemplate> blank;
  if (!dbmTemplate) blank = DbmTemplate::Blank();
  DbmTemplate& target = dbmTemplate ? *dbmTemplate : *blank;
  DbmSaveResult r;
  PrepareForDbmSave(db);
  WriteSlotTables(db, target, &r);
  const std::vector<uint8_t>& bytes = target.Bytes();
  r.written = WriteFileAtomically(path, bytes.data(), bytes.size(), &r.detail);
  r.message = r.written ? file_texts::kSaveSucceeded : file_texts::kSaveFailed;
  r.icon = r.written ? Icon::Info : Icon::Error;
  return r;
}

}  // namespace tivane
