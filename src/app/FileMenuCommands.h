// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands on the window: Open DBM File, Open Bin File, Save, Save As, Sort
// Transponder and the close path's question. They do nothing while a transfer runs and show the
// data again after a command changed it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "session/FileCommands.h"
#include "session/ListImport.h"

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
  // Opens a file named at start-up (or a recent file) the way Open DBM File or Open Bin File
  // would, by its content.
  void OpenFileAtStart(const std::string& path);
  // A channel list's import from its options on (File > Import's).
  using ListImporter = std::function<void(const FileFormat& format, ListSource source)>;
  // The same for a file named on the command line, by its full path (so that the recent file
  // still opens from another folder), read once: a channel list (a file manager opens .sdx lists
  // with the editor) goes to `importList`.
  void OpenNamedFile(const std::string& path, const ListImporter& importList);
  void Save();
  void SaveAs();
  void ToggleSortTransponders();
  // The close path's question and save; true when the window may close. Once it may, it is not
  // asked again (the application's end closes the window a second time).
  bool MayClose();

 private:
  // Shows the data again after a command that changed it.
  void After(CommandOutcome outcome);

  CommandWindow& m_window;
  std::unique_ptr<FileCommands> m_files;
  // Set when "Load data over" came with the loaded data already shown in the tree.
  bool m_treeShowsData = false;
  bool m_closeConfirmed = false;
};

}  // namespace tivane
