// SPDX-License-Identifier: GPL-3.0-or-later
// What the import of one list did: records added, updated and skipped, and why.
#pragma once

#include <string>

namespace tivane {

struct RecordCounts {
  int added = 0;
  int updated = 0;  // an existing record was found again and took the list's values
  int skipped = 0;
};

struct ImportSummary {
  int recordsRead = 0;  // records (lines, blocks, transponders) of the list
  RecordCounts satellites;
  RecordCounts transponders;
  RecordCounts programs;
  // Why records were left out.
  int withoutPids = 0;         // programs without PIDs (not asked for)
  int dvbS2 = 0;               // DVB-S2 records (not asked for)
  int otherSatellites = 0;     // records of satellites not chosen
  int otherServices = 0;       // DUMMY names, other service types, other sources
  int impossibleTuning = 0;    // a frequency or symbol rate no satellite uses
  int replacedCharacters = 0;  // characters of names that fit no character set
  bool limitReached = false;   // a capacity limit ended the import
  bool formatError = false;    // a record this program cannot read ended the import

  // "PATH: 12 records read; satellites 1 added, 0 updated; ..." with the reasons, one line.
  std::string Describe(const std::string& path) const;
};

}  // namespace tivane
