// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one SatcoDX file and merges every usable record into the database.
#pragma once

#include <string>
#include <string_view>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/ImportOptions.h"
#include "formats/ImportSummary.h"
#include "formats/sdx/SdxSource.h"

namespace tivane {

// What one file gave.
struct SdxFileResult {
  bool opened = false;        // false only when the file could not be read
  int recordsRead = 0;        // records of a known version, whole within the file
  int imported = 0;           // programs merged
  int skipped = 0;            // records of another service type, a DUMMY name or without PIDs
  bool formatError = false;   // an unknown version ended the scan
  bool limitReached = false;  // a capacity limit ended the scan
  ImportSummary summary;      // the same, with satellites and transponders, for the summary line
};

// Whether `data` looks like a SatcoDX list: its text (up to a first NUL) holds a record marker.
[[nodiscard]] bool HoldsSdxRecords(std::string_view data);

// Scans `data` for records and merges them. `path` names the file in messages. A NUL byte ends
// the text searched for the next record; an unknown version ends the scan with "parse file %s
// error."; a record that runs past the end of the data is ignored (its line break may be
// missing). A record without PIDs adds its satellite and transponder; its program only with
// `options.servicesWithoutPids` (with PIDs 8191). Progress goes to the reporter's status and
// progress bar.
[[nodiscard]] SdxFileResult ImportSdxData(ChannelDatabase& db, std::string_view data,
                                          const std::string& path, Reporter& reporter,
                                          const ImportOptions& options = {});

// Imports the file at `path` as ImportSdxData does, reading it in chunks of `chunkSize` bytes; a
// capacity limit ends the reading. A file that cannot be read shows "SatDX file %s not found.".
[[nodiscard]] SdxFileResult ReadSdxFile(ChannelDatabase& db, const std::string& path,
                                        Reporter& reporter, const ImportOptions& options = {},
                                        size_t chunkSize = SdxSource::kChunkSize);

}  // namespace tivane
