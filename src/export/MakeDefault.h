// SPDX-License-Identifier: GPL-3.0-or-later
// Make Default: the database as the receiver firmware's built-in channel list, in three files.
#pragma once

#include <string>
#include <vector>

#include "common/LocalTime.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/Backups.h"

namespace tivane {

// The names of the three files, all with the same time stamp.
struct MakeDefaultFiles {
  std::string satTpSource;  // SAT_TP_yymmdd_hhmm.c
  std::string progSource;   // PROG_yymmdd_hhmm.c
  std::string progImage;    // PROG_yymmdd_hhmm.bin
};
[[nodiscard]] MakeDefaultFiles MakeDefaultFileNames(const LocalTime& time);

struct MakeDefaultResult {
  bool succeeded = false;            // all three files were written
  std::vector<std::string> written;  // the paths written, in order: all three or none
  std::string error;                 // why they could not be written
};

// Normalises the database (transponders in `order`; not a programs-only image, whose programs
// go out as they are), then writes the SAT_TP source, the PROG source and the programs-only image
// into `folder`, named with the clock's time taken once. The three replace older ones together
// once all are written. A file that cannot be written is reported ("Can't create file %s.") and
// ends the export with none of them in place; "Data has been created successfully!" follows only
// when all three were written. Older files of the same names are kept among the backups first
// unless `backup` is Skip.
MakeDefaultResult ExportDefaultDatabase(ChannelDatabase& db, const std::string& folder,
                                        const Clock& clock, Reporter& reporter,
                                        TransponderOrder order = TransponderOrder::AsListed,
                                        Backup backup = Backup::Take);

}  // namespace tivane
