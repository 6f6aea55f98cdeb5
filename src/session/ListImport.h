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

// The satellites of the list at `path` in `format` (one that chooses satellites), or nothing
// when it cannot be read.
[[nodiscard]] std::optional<std::vector<ListSatelliteChoice>> ListSatellites(
    const FileFormat& format, const std::string& path);

// Imports `path` as `format` with `options`. When the database holds satellites, asks whether to
// add to it (Yes), replace it (No) or stop (Cancel: false, nothing changes). Ends with one
// message: the summary line, or why the file was not read. True unless cancelled (the views
// are then shown again); the database is marked modified when the list was imported or
// replaced it.
[[nodiscard]] bool ImportListFile(ChannelDatabase& db, std::optional<DbmTemplate>& dbmTemplate,
                                  const FileFormat& format, const std::string& path,
                                  const ImportOptions& options, Reporter& reporter);

// The open and save dialogs of the imports and exports.
[[nodiscard]] FileDialogSpec ListImportDialog(const FileFormat& format, const std::string& folder);
[[nodiscard]] FileDialogSpec ListExportDialog(const FileFormat& format, const std::string& folder);

// Writes the database in `format` (one that writes) at `path` (replacing it atomically); a
// failure is shown ("Can't create file %s.") and gives false.
[[nodiscard]] bool ExportListFile(const ChannelDatabase& db, const FileFormat& format,
                                  const std::string& path, Reporter& reporter);

}  // namespace tivane
