// SPDX-License-Identifier: GPL-3.0-or-later
// The window's imports and exports of channel lists (File > Import, File > Export, the SatcoDX
// command), without widgets: the add-or-replace question, the reads, the summaries, and the
// writing of a list.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "formats/ChannelList.h"
#include "formats/FileFormat.h"

namespace tivane {

// A list to import: its file and, once read, its bytes or its parse, so that the satellite
// chooser and the import read and parse it once.
struct ListSource {
  ListSource(std::string file, std::optional<FileBytes> read = std::nullopt)
      : path(std::move(file)), bytes(std::move(read)) {}

  std::string path;
  std::optional<FileBytes> bytes;         // nothing: not read yet
  std::optional<ChannelListRead> parsed;  // the list, once the chooser has parsed it
};

// Lists not read yet, one per file.
[[nodiscard]] std::vector<ListSource> SourcesOf(const std::vector<std::string>& paths);

// The satellites of the list in `format` (one that chooses satellites), or nothing when it
// cannot be read. Reads and parses the file into `source` unless it was, with `options`.
[[nodiscard]] std::optional<std::vector<ListSatelliteChoice>> ListSatellites(
    const FileFormat& format, ListSource& source, const ImportOptions& options);

// Reads one list as `format` into `target`: its parse, its bytes or its file, whichever
// `source` holds.
[[nodiscard]] InputResult ReadListSource(const FileFormat& format, ListSource source,
                                         InputTarget& target, const InputRequest& request,
                                         Reporter& reporter);

// Where the window's two imports differ: File > Import reads one list of any format and tells
// its summary; the SatcoDX command of service mode reads several SatcoDX files by older rules.
struct ListImportRules {
  // One message per list: its summary, or why it was not read. Without it a SatcoDX list that
  // gave nothing warns on its own.
  bool summary = true;
  // After a list that cannot be read, "Conntinue read the files left?" (Yes/No) decides whether
  // the next one is read.
  bool askToContinue = false;
  // The data is marked modified as soon as there are lists, also when the add-or-replace
  // question is then cancelled; otherwise once a list was imported or replaced the data.
  bool modifiedAtOnce = false;
};
// File > Import: one list of any format, its summary told.
inline constexpr ListImportRules kChosenListRules{};
// The SatcoDX command: several SatcoDX files, no summary, a question after an unreadable file,
// the data modified at once.
inline constexpr ListImportRules kSdxCommandRules{/*summary=*/false, /*askToContinue=*/true,
                                                  /*modifiedAtOnce=*/true};

struct ListImportOutcome {
  bool cancelled = false;            // the person cancelled the add-or-replace question
  std::vector<InputResult> results;  // one per list read, in order
};

// Imports `sources` in order as `format` with `options`. When the database holds satellites,
// asks whether to add to it (Yes), replace it (No: the first list replaces it, the others are
// added) or stop (Cancel: nothing is read). Unless cancelled, the caller shows the data again.
[[nodiscard]] ListImportOutcome ImportLists(ChannelDatabase& db, const FileFormat& format,
                                            std::vector<ListSource> sources,
                                            const ImportOptions& options,
                                            const ListImportRules& rules, Reporter& reporter);

// The open and save dialogs of the imports and exports.
[[nodiscard]] FileDialogSpec ListImportDialog(const FileFormat& format, const std::string& folder);
[[nodiscard]] FileDialogSpec ListExportDialog(const FileFormat& format, const std::string& folder);
// The SatcoDX command's open dialog: several .sdx files at once.
[[nodiscard]] FileDialogSpec SdxCommandDialog();

// Writes the database in `format` (one that writes) at `path` (replacing it atomically) and says
// in the status pane what it wrote; a failure is shown ("Can't create file %s.") and gives false.
[[nodiscard]] bool ExportListFile(const ChannelDatabase& db, const FileFormat& format,
                                  const std::string& path, Reporter& reporter);

}  // namespace tivane
