// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a DBM file into the database, with its import log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "files/AppendRecords.h"
#include "files/DbmTemplate.h"

namespace tivane {

// Whether the file's records are added after the current ones or replace them.
enum class DbmLoadMode { Append, Replace };

struct DbmLoadOptions {
  std::string logFolder;              // where "Result.txt" is written; empty: no log
  std::function<void(int)> progress;  // progress positions 5 to 89 while the records are read
};

struct DbmLoadResult {
  enum class Outcome {
    Loaded,            // the records were added (or replaced the lists)
    ChecksumMismatch,  // nothing loaded; the file is kept as the template
    Refused,           // not a DBM file or not readable; nothing loaded, no template
  };
  Outcome outcome = Outcome::Refused;
  std::string message;  // to show with an OK button and no icon; empty: nothing
  std::string detail;   // what exactly was wrong, for the command line
  bool logWritten = false;
  LeftOutRecords leftOut;  // appended records that found no free identity (see AppendRecords)

  bool Loaded() const { return outcome == Outcome::Loaded; }
};

// Validates the file's bytes before anything changes, then (when its checksum matches) clears
// the lists for Replace, appends the file's records, clears UnlinkedImage and writes the import
// log. The records take the identities their slots give; when appended to records that already
// use one, the newcomer gets a free identity instead (see AppendRecords). `dbmTemplate` becomes
// the bytes when they are a DBM file (even with a wrong checksum) and is emptied otherwise.
[[nodiscard]] DbmLoadResult LoadDbmBytes(FileBytes bytes, DbmLoadMode mode, ChannelDatabase& db,
                                         std::optional<DbmTemplate>& dbmTemplate,
                                         const DbmLoadOptions& options = {});

}  // namespace tivane
