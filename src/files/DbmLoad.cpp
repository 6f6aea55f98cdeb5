// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DbmLoad.h"

#include "common/Translatable.h"
#include "files/AppendRecords.h"
#include "files/DbmLayout.h"
#include "files/DbmSlots.h"
#include "files/FileTexts.h"
#include "files/ImportLog.h"

namespace tivane {
namespace {

// Checks the bytes of a DBM file and reads its used slots into a ChannelDatabase. LoadDbmBytes
// parses them into the caller's template, compares the checksum and only then lets ReadSlots run,
// either straight into the caller's database or into a temporary one that AppendRecords merges.
// Refused builds the result for bytes that do not parse.
DbmLoadResult Refused(std::string detail) {
  DbmLoadResult r;
  r.outcome = DbmLoadResult::Outcome::Refused;
  r.message = file_texts::kInvalidDatabaseFile;
  r.detail = std::move(detail);
  return r;
}

// Calling an empty std::function throws, so this test is what makes the callback optional.
void Progress(const DbmLoadOptions& options, int pos) {
  if (options.progress) options.progress(pos);
}

// Appends the records of every used slot, in slot order.
bool ReadSlots(const DbmTemplate& file, ChannelDatabase& db, const DbmLoadOptions& options) {
  const uint8_t* data = file.Data();
  Progress(options, 5);
  for (int n = 0; n < dbm::kSatelliteSlotCount; ++n) {
    if (!dbm::BitmapBit(data + dbm::kSatelliteBitmap, n)) continue;
    const uint8_t* slot = data + dbm::kSatelliteSlots + dbm::kSatelliteSlotSize * n;
    // The slot number, not a running count, becomes the identity: with only slots 0 and 5 used,
    // the SatIDs are 0 and 5.
    db.AppendSatellite(SatelliteFromSlot(SatelliteSlot::FromBytes(slot), n));
  }
  Progress(options, 25);
  for (int m = 0; m < dbm::kTransponderSlotCount; ++m) {
    if (!dbm::BitmapBit(data + dbm::kTransponderBitmap, m)) continue;
    const uint8_t* slot = data + dbm::kTransponderSlots + dbm::kTransponderSlotSize * m;
    db.AppendTransponder(TransponderFromSlot(TransponderSlot::FromBytes(slot), m));
  }
  Progress(options, 60);
  const bool logging = !options.logFolder.empty();
  std::string log;
  if (logging) log.reserve(64 * static_cast<size_t>(dbm::kProgramSlotCount));
  int read = 0;
  for (int k = 0; k < dbm::kProgramSlotCount; ++k) {
    if (!dbm::BitmapBit(data + dbm::kProgramBitmap, k)) continue;
    const ProgramSlot slot =
        ProgramSlot::FromBytes(data + dbm::kProgramSlots + dbm::kProgramSlotSize * k);
    const ProgramRecord r = ProgramFromSlot(slot, k);
    if (logging) {
      // `read` counts used slots only, so it falls behind k after the first gap.
      AppendImportLogLine(log, {read, r.SatID(), slot.SatelliteSlotNumber(), r.ProgNameView(),
                                slot.TransponderSlotNumber(), slot.Word100()});
    }
    ++read;
    db.AppendProgram(r.Radio() ? ProgramListKind::Radio : ProgramListKind::Tv, r);
  }
  // A log that cannot be written does not fail the load; the caller just sees false.
  const bool logWritten = logging && WriteImportLog(options.logFolder, log);
  Progress(options, 76);
  db.SetUnlinkedImage(false);
  Progress(options, 89);
  return logWritten;
}

}  // namespace

DbmLoadResult LoadDbmBytes(FileBytes bytes, DbmLoadMode mode, ChannelDatabase& db,
                           std::optional<DbmTemplate>& dbmTemplate, const DbmLoadOptions& options) {
  dbmTemplate.reset();
  std::string why;
  dbmTemplate = DbmTemplate::FromBytes(std::move(bytes), &why);
  if (!dbmTemplate) return Refused(why);

  DbmLoadResult r;
  if (!dbmTemplate->ChecksumMatches()) {
    r.outcome = DbmLoadResult::Outcome::ChecksumMismatch;
    r.message = file_texts::kCheckSumError;
    r.detail = TranslatedText(TIVANE_TR("Tivane", "the checksum differs from the file's data"));
    return r;
  }
  r.outcome = DbmLoadResult::Outcome::Loaded;
  // With no records present no identity can clash, so Append can read directly, as Replace does.
  const bool empty = db.Satellites().empty() && db.Transponders().empty() &&
                     db.TvPrograms().empty() && db.RadioPrograms().empty();
  if (mode == DbmLoadMode::Replace || empty) {
    db.Clear();
    r.logWritten = ReadSlots(*dbmTemplate, db, options);
  } else {
    // Read apart first, so that the records keep their slot identities until AppendRecords settles
    // clashes with those in db.
    ChannelDatabase file;
    r.logWritten = ReadSlots(*dbmTemplate, file, options);
    r.leftOut = AppendRecords(file, db);
    // ReadSlots cleared the flag only on the temporary database.
    db.SetUnlinkedImage(false);
  }
  return r;
}

}  // namespace tivane
