// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import (SatcoDX list, satellites.xml, VDR channels.conf, DVB scan table) and File >
// Export (VDR channels.conf, satellites.xml): the file dialog, the import's options, the
// satellite chooser, the read with its summary and the views shown again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/ImportOptions.h"
#include "session/ListImport.h"

class QAction;
class QMenu;

namespace tivane {

class CommandWindow;

class ImportExportMenus {
 public:
  // The person's answers that come from dialogs of this class's own (tests replace them).
  struct Questions {
    // The import's options; nothing when cancelled.
    std::function<std::optional<ImportOptions>(const FileFormat& format)> options;
    // The chosen positions of a list's satellites; nothing when cancelled.
    std::function<std::optional<std::vector<int>>(std::vector<ListSatelliteChoice>)> satellites;
    // A scan table's position, starting from `guess`; nothing when cancelled.
    std::function<std::optional<int>(std::optional<int> guess)> scanPosition;
  };

  // Adds the Import and Export submenus to `fileMenu`, before `before` (nullptr: at the end).
  ImportExportMenus(CommandWindow& window, QMenu* fileMenu, QAction* before);

  void SetQuestions(Questions questions) { m_questions = std::move(questions); }

  // Runs the import of one list in `format` (a channel list).
  void Import(const FileFormat& format);
  // The same for the list `source` (a file named at start, or the one chosen): from the options
  // on.
  void ImportFile(const FileFormat& format, ListSource source);
  // How to read the list `source` in `format`: the import's options (a channel list's), then the
  // satellites to take (of a list of several) or a scan table's position. Nothing when the person
  // cancelled or chose no satellite.
  std::optional<ImportOptions> AskHowToRead(const FileFormat& format, ListSource& source);
  // Writes the data in `format` (one that writes) to the file the person chooses.
  void Export(const FileFormat& format);

 private:
  Questions DialogQuestions();

  CommandWindow& m_window;
  Questions m_questions;
};

}  // namespace tivane
