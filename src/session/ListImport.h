// SPDX-License-Identifier: GPL-3.0-or-later
// The window's import and export of one channel list (File > Import, File > Export), without
// widgets: the add-or-replace question, the read, one summary, and the writing of a list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/DbmTemplate.h"
#include "formats/ChannelList.h"
#include "formats/FileFormat.h"

namespace tivane {

// A list to import: its file and, once read, its bytes, so that the satellite chooser and the
// import read it once.
struct ListSource {
  std::string path;
  std::optional<FileBytes> bytes;  // nothing: not read yet
};

// The satellites of the list in `format` (one that chooses satellites), or nothing when it
// cannot be read. Reads the file into `source` unless it was read.
[[nodiscard]] std::optional<std::vector<ListSatelliteChoice>> ListSatellites(
    const FileFormat& format, ListSource& source);

// Imports `source` as `format` with `options` (its bytes when read, the file otherwise). When the database holds satellites, asks whether to
// add to it (Yes), replace it (No) or stop (Cancel: false, nothing changes). Ends with one
// message: the summary line, or why the file was not read. True unless cancelled (the views
// are then shown again); the database is marked modified when the list was imported or
// replaced it.
[[nodiscard]] bool ImportListFile(ChannelDatabase& db, std::optional<DbmTemplate>& dbmTemplate,
                                  const FileFormat& format, ListSource source,
                                  const ImportOptions& options, Reporter& reporter);

// The open and save dialogs of the imports and exports.
[[nodiscard]] FileDialogSpec ListImportDialog(const FileFormat& format, const std::string& folder);
[[nodiscard]] FileDialogSpec ListExportDialog(const FileFormat& format, const std::string& folder);

// Writes the database in `format` (one that writes) at `path` (replacing it atomically) and says
// in the status pane what it wrote; a failure is shown ("Can't create file %s.") and gives false.
[[nodiscard]] bool ExportListFile(const ChannelDatabase& db, const FileFormat& format,
                                  const std::string& path, Reporter& reporter);

}  // namespace tivane
