// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of File > Import (one per channel list format) and File > Export (one per format
// that writes): the file dialog, the import's options, the satellite chooser, the read with its
// summary and the views shown again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/ImportOptions.h"
#include "session/ListImport.h"

namespace tivane {

class CommandRegistry;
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

  explicit ImportExportMenus(CommandWindow& window);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  void SetQuestions(Questions questions) { m_questions = std::move(questions); }

  // The import of the list `source` (a file named at start, or the one chosen) in `format` (a
  // channel list): from the options on.
  void ImportFile(const FileFormat& format, ListSource source);
  // How to read the list `source` in `format`: the import's options (a channel list's), then the
  // satellites to take (of a list of several) or a scan table's position. Nothing when the person
  // cancelled or chose no satellite.
  std::optional<ImportOptions> AskHowToRead(const FileFormat& format, ListSource& source);
 private:
  // Runs the import of one list in `format` (a channel list).
  void Import(const FileFormat& format);
  // Writes the data in `format` (one that writes) to the file the person chooses.
  void Export(const FileFormat& format);
  Questions DialogQuestions();

  CommandWindow& m_window;
  Questions m_questions;
};

}  // namespace tivane
