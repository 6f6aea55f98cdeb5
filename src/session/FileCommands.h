// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and the close path, without widgets: they talk to the person through
// a Reporter and leave rebuilding the views (on Changed) and the transfer check to the caller.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/LocalTime.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "files/DbmTemplate.h"
#include "files/RecoveryFile.h"
#include "session/CommandOutcome.h"
#include "formats/FileFormats.h"

namespace tivane {

// What the close path's question decided.
enum class CloseDecision {
  Close,              // the window may close; the template is released
  StayOpen,           // cancelled: nothing changed
  StayOpenAfterSave,  // a save was tried and failed; it regrouped the programs
};

struct FileCommandOptions {
  std::string workingFolder;  // where the open dialogs start and the DBM import log goes
  Clock clock;                // names Save As's default file
  // Keeps "Load data over" and the full bar on show for that long after a load (1000 ms) while
  // the person works on, then clears the pane; the command itself does not wait. Not given:
  // the pane is cleared when the command ends.
  std::function<void(int milliseconds)> keepLoadOver;
  // The folder a file dialog ("open-dbm", "open-bin", "save-as") showed last, empty when
  // unknown (the dialog then starts in the working folder), and the keeper of the folder the
  // person chose in it. Neither given: every dialog starts in the working folder.
  std::function<std::string(const std::string& dialog)> lastFolder;
  std::function<void(const std::string& dialog, const std::string& folder)> rememberFolder;
};

class FileCommands {
 public:
  // The options' empty working folder means the current working directory, an empty clock the
  // system clock.
  FileCommands(ChannelDatabase& db, Reporter& reporter, FileCommandOptions options = {});

  const std::string& CurrentFileName() const { return m_currentFileName; }
  // The DBM file last opened, if any; Save writes into it.
  const std::optional<DbmTemplate>& Template() const { return m_template; }

  // The File menu's Sort Transponder choice: an opened image is normalised in this order. A DBM
  // save always sorts by frequency and switches the choice off.
  bool SortTransponders() const { return m_sortTransponders; }
  void SetSortTransponders(bool on) { m_sortTransponders = on; }
  TransponderOrder Order() const {
    return m_sortTransponders ? TransponderOrder::ByFrequency : TransponderOrder::AsListed;
  }

  // Enable rules of Save and Save As.
  bool CanSave() const { return !m_currentFileName.empty(); }
  bool CanSaveAs() const { return !m_db.Satellites().empty(); }

  // Open DBM File: the dialog, the add-or-replace prompt, then the load (validated before the
  // lists are cleared).
  CommandOutcome OpenDbmFile();
  // Open Bin File: the dialog, the "covered" prompt, the load, then Normalize unless the image
  // holds programs only.
  CommandOutcome OpenBinFile();
  // Opens `path` as a DBM file or an image by its content, replacing the data without asking;
  // a file that cannot be opened is named with the reason (warning icon) and does not become
  // current.
  CommandOutcome OpenFile(const std::string& path);
  // The same for the file at `path` read and recognised already.
  CommandOutcome OpenFile(const std::string& path, RecognisedInput input);
  // Save: into the current file, or Save As when that file is not a DBM file.
  CommandOutcome Save();
  // Save As: the dialog with the default name, then the save; the written file becomes current.
  CommandOutcome SaveAs();
  // Restore backup: the copy at `path` replaces the data, which counts as changed; the current
  // file stays, so that Save writes the restored list over it (keeping a copy of it first).
  CommandOutcome RestoreBackup(const std::string& path);
  // Whether the current file was opened as a DBM file, so that Save may write over it.
  bool CurrentFileIsDbm() const { return m_currentFileIsDbm; }
  // Takes back the work of a recovery copy: its data (as changed), template and current file.
  void AdoptRecovered(RecoveryData data);
  // The close path's question and save.
  CloseDecision DecideClose();

  // Where the file dialog `dialog` starts (the folder it showed last, else the working folder),
  // and the folder of `path`, chosen in it, remembered for it.
  std::string DialogFolder(const char* dialog) const;
  void RememberFolder(const char* dialog, const std::string& path);

 private:
  // How a file is read into the data: `replace` or add, with the DBM log and progress.
  InputRequest LoadRequest(bool replace);
  // `loaded`: what the command did when the file's records came (replaced or appended).
  CommandOutcome LoadDbm(const std::string& path, bool replace, CommandOutcome loaded);
  CommandOutcome LoadImage(const std::string& path);
  // After a DBM file (`dbm`) or an image was read: the current file's kind, the "Load data
  // over" moment of a DBM file and the message. `loaded` is the outcome when records came.
  CommandOutcome Loaded(const InputResult& r, bool dbm, CommandOutcome loaded);
  // Saves to `path` and reports; true when written.
  bool SaveTo(const std::string& path);
  void ShowIfAny(const std::string& message, Icon icon);

  ChannelDatabase& m_db;
  Reporter& m_reporter;
  FileCommandOptions m_options;
  std::string m_currentFileName;
  std::optional<DbmTemplate> m_template;
  // Whether the current file was opened as a DBM file (and so may be written by Save).
  bool m_currentFileIsDbm = false;
  bool m_sortTransponders = false;
};

}  // namespace tivane
