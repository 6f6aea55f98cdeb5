// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the database as a DBM file, into the template's bytes.
#pragma once

#include <string>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/AppendRecords.h"
#include "files/Backups.h"
#include "files/DbmTemplate.h"

namespace tivane {

struct DbmSaveResult {
  bool written = false;
  std::string message;  // "Save data to file successfully!" or "Save data to file failed!"
  Icon icon = Icon::None;
  std::string detail;  // why the file could not be written
  // How many records went into the file (the file holds 254, 3000 and 4000 at most).
  int satellitesWritten = 0;
  int transpondersWritten = 0;
  int programsWritten = 0;
  // Records the file could not hold: those beyond its slots, and the transponders and programs
  // of a satellite (the programs of a transponder) that was left out, so that no written record
  // points at one that was not written.
  LeftOutRecords leftOut;
};

// Normalises the database with its transponders sorted by frequency, then regroups the programs by satellite: for each satellite its TV programs, then
// its radio programs, each re-filed by its Radio flag; programs of no satellite are dropped.
void PrepareForDbmSave(ChannelDatabase& db);

// Rewrites the template's slot tables and bitmaps with the database (as it stands) and seals
// the checksum. Everything else in the template is kept. Records beyond the slots, and what
// links only to them, stay out of the file (they stay in the database).
void WriteSlotTables(const ChannelDatabase& db, DbmTemplate& dbmTemplate, DbmSaveResult* counts);

// PrepareForDbmSave and WriteSlotTables into the template (a blank one when null): the bytes of
// the file.
[[nodiscard]] std::vector<uint8_t> DbmFileBytes(ChannelDatabase& db, DbmTemplate* dbmTemplate,
                                                DbmSaveResult* counts);

// DbmFileBytes, then replaces `path` atomically with the whole template, after keeping a copy
// of the old file unless `backup` is Skip. Without a template (null) a blank one is used.
[[nodiscard]] DbmSaveResult SaveDbmFile(const std::string& path, ChannelDatabase& db,
                                        DbmTemplate* dbmTemplate, Backup backup = Backup::Take);

}  // namespace tivane
