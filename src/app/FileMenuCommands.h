// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands on the window: Open DBM File, Open Bin File, Save, Save As, Sort
// Transponder and the close path's question. They do nothing while a transfer runs and show the
// data again after a command changed it.
#pragma once

#include <memory>
#include <string>

#include "session/FileCommands.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;

class FileMenuCommands {
 public:
  // `options.keepLoadOver` is how the window keeps "Load data over" on show after a load.
  FileMenuCommands(CommandWindow& window, FileCommandOptions options);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // The File commands without widgets: the current file, Save's rules, the Sort Transponder
  // choice.
  const FileCommands& Files() const { return *m_files; }
  FileCommands& Files() { return *m_files; }

  void OpenDbmFile();
  void OpenBinFile();
  // Opens a file named at start-up the way Open DBM File or Open Bin File would, by its content.
  void OpenFileAtStart(const std::string& path);
  void OpenFileAtStart(const std::string& path, RecognisedInput input);
  void Save();
  void SaveAs();
  void ToggleSortTransponders();
  // The close path's question and save; true when the window may close.
  bool MayClose();

 private:
  // Shows the data again after a command that changed it.
  void After(CommandOutcome outcome);

  CommandWindow& m_window;
  std::unique_ptr<FileCommands> m_files;
  // Set when "Load data over" came with the loaded data already shown in the tree.
  bool m_treeShowsData = false;
};

}  // namespace tivane
