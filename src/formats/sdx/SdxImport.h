// SPDX-License-Identifier: GPL-3.0-or-later
// The SatcoDX import of a chosen list of files: add or replace, then every file in turn.
#pragma once

#include <string>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/sdx/SdxFile.h"

namespace tivane {

struct SdxImportOutcome {
  bool cancelled = false;              // the person cancelled the add-or-replace question
  std::vector<std::string> paths;      // the files read, in order
  std::vector<SdxFileResult> results;  // one per file read
};

// The open-file dialog that offers the files: several .sdx files at once.
[[nodiscard]] FileDialogSpec SdxOpenDialogSpec();

// Imports `paths` in order. Marks the database modified; when it already holds satellites, asks
// whether to add to it (Yes), replace it (No: it is cleared first) or cancel. A file that cannot
// be read asks "Conntinue read the files left?". Unless cancelled, the caller rebuilds its views.
[[nodiscard]] SdxImportOutcome ImportSdxFiles(ChannelDatabase& db,
                                              const std::vector<std::string>& paths,
                                              Reporter& reporter);

}  // namespace tivane
