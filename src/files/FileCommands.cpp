/*
 * Carries out the open, save and close commands by joining the user's answers, given through the
 * Reporter, to the functions that load and save files. Opening ends in LoadDbm or LoadImage, which
 * fill the database and record the current file's name and whether it is a DBM file. Saving ends
 * in SaveTo, which writes into the template kept from loading, or into a blank one when there is
 * none. The name and the DBM flag decide whether Save writes at once or asks for a path, and the
 * database's modified flag tells DecideClose whether anything is still unsaved.
 */
#include "files/FileCommands.h"

#include <unistd.h>

#include "files/DbmLoad.h"
#include "files/DbmSave.h"
#include "files/FileDialogs.h"
#include "files/FileKind.h"
#include "files/FileTexts.h"
#include "files/ImageFile.h"

namespace tivane {
namespace {

constexpr int kLoadOverPauseMs = 1000;

// getcwd returns null when the path does not fit the buffer or the folder no longer exists; "."
// then stands in for it.
std::string CurrentWorkingFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// "Save current date to %s." with the file name put in (the name is never a format).
std::string SaveCurrentDataPrompt(const std::string& fileName) {
  // The text must contain "%s": without it find returns npos and replace throws std::out_of_range.
  std::string text = file_texts::kSaveCurrentDataTo;
  return text.replace(text.find("%s"), 2, fileName);
}

}  // namespace

FileCommands::FileCommands(ChannelDatabase& db, Reporter& reporter, FileCommandOptions options)
    : m_db(db), m_reporter(reporter), m_options(std::move(options)) {
  // The folder and the clock get defaults here so that later code can use them without a test. The
  // pause callback gets none and is tested where it is called.
  if (m_options.workingFolder.empty()) m_options.workingFolder = CurrentWorkingFolder();
  if (!m_options.clock) m_options.clock = SystemClock();
}

void FileCommands::ShowIfAny(const std::string& message, Icon icon) {
  if (!message.empty()) m_reporter.Message(message, icon, Buttons::Ok);
}

CommandOutcome FileCommands::OpenDbmFile() {
  m_reporter.SetStatusText(file_texts::kBeginImporting);
  m_reporter.SetProgressRange(0, 100, 1);
  const auto files = m_reporter.ChooseOpenFiles(OpenDbmDialog(m_options.workingFolder));
  if (!files || files->empty()) return CommandOutcome::Cancelled;
  // With an empty database no question is asked and both flags stay false: the file is appended to
  // nothing, and the modified flag is not forced on.
  bool replace = false;
  bool adding = false;
  if (!m_db.Satellites().empty()) {
    const Answer answer =
        m_reporter.Message(file_texts::kAddToCurrentData, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return CommandOutcome::Cancelled;
    replace = answer == Answer::No;
    adding = answer == Answer::Yes;
  }
  m_reporter.RepaintNow();
  const CommandOutcome outcome = LoadDbm(files->front(), replace);
  // The data now holds records of two files, which neither file holds: it has to be saved.
  if (adding && outcome == CommandOutcome::Changed) m_db.SetModified(true);
  return outcome;
}

CommandOutcome FileCommands::LoadDbm(const std::string& path, bool replace) {
  // The name is taken before the load and stays even when the load fails.
  m_currentFileName = path;
  DbmLoadOptions options;
  options.logFolder = m_options.workingFolder;
  options.progress = [this](int pos) { m_reporter.SetProgressPos(pos); };
  const DbmLoadResult r = LoadDbmFile(path, replace ? DbmLoadMode::Replace : DbmLoadMode::Append,
                                      m_db, m_template, options);
  // Save writes straight to the current name only while this is true, so without a template it
  // asks for a path instead.
  m_currentFileIsDbm = m_template.has_value();
  if (r.Loaded()) {
    m_reporter.SetStatusText(file_texts::kLoadDataOver);
    m_reporter.SetProgressPos(100);
    m_reporter.RepaintNow();
    // The pause comes after the repaint and before the status is cleared below, so that the
    // finished state can be seen.
    if (m_options.pause) m_options.pause(kLoadOverPauseMs);
  }
  ShowIfAny(r.message, Icon::None);
  m_reporter.SetStatusText("");
  m_reporter.SetProgressPos(0);
  m_reporter.RepaintNow();
  return r.Loaded() ? CommandOutcome::Changed : CommandOutcome::Unchanged;
}

CommandOutcome FileCommands::OpenBinFile() {
  const auto files = m_reporter.ChooseOpenFiles(OpenBinDialog(m_options.workingFolder));
  if (!files || files->empty()) return CommandOutcome::Cancelled;
  if (!m_db.Satellites().empty() &&
      m_reporter.Message(file_texts::kCurrentDataWillBeCovered, Icon::Question, Buttons::YesNo) !=
          Answer::Yes) {
    return CommandOutcome::Cancelled;
  }
  return LoadImage(files->front());
}

CommandOutcome FileCommands::LoadImage(const std::string& path) {
  m_currentFileName = path;
  // An image cannot be the target of a DBM save, so the next Save goes through SaveAs.
  m_currentFileIsDbm = false;
  const ImageLoadResult r = LoadImageFile(path, m_db);
  ShowIfAny(r.message, Icon::None);
  if (!r.loaded) return CommandOutcome::Unchanged;
  if (!m_db.UnlinkedImage()) m_db.Normalize(Order());
  return CommandOutcome::Changed;
}

// Opens a path without asking: a DBM file replaces the current data, and no question is put before
// an image is loaded either.
CommandOutcome FileCommands::OpenFile(const std::string& path) {
  std::string error;
  const FileKind kind = DetectFileKindOfFile(path, &error);
  if (kind == FileKind::Dbm) return LoadDbm(path, true);
  if (IsImage(kind)) return LoadImage(path);
  if (!error.empty()) {
    // "cannot open PATH: reason": a mistyped name is not a damaged file.
    m_reporter.Message(error, Icon::Warning, Buttons::Ok);
    return CommandOutcome::Unchanged;
  }
  m_currentFileName = path;
  m_currentFileIsDbm = false;
  ShowIfAny(file_texts::kInvalidDatabaseFile, Icon::None);
  return CommandOutcome::Unchanged;
}

// SaveDbmFile regroups the programs in m_db and drops those of no satellite before it writes, so
// the database may differ afterwards even when the write fails. The modified flag is cleared only
// after a successful write, which is what DecideClose relies on.
bool FileCommands::SaveTo(const std::string& path) {
  const DbmSaveResult r = SaveDbmFile(path, m_db, m_template ? &*m_template : nullptr);
  m_sortTransponders = false;
  if (r.written) m_db.SetModified(false);
  ShowIfAny(r.message, r.icon);
  return r.written;
}

CommandOutcome FileCommands::Save() {
  if (!m_currentFileIsDbm) return SaveAs();
  SaveTo(m_currentFileName);
  // Changed is returned even after a failed write, because preparing the save has already
  // reordered the database. Callers that need to know whether the file was written have to look at
  // Modified().
  return CommandOutcome::Changed;
}

CommandOutcome FileCommands::SaveAs() {
  const std::optional<std::string> path =
      m_reporter.ChooseSaveFile(SaveAsDialog(m_options.workingFolder, m_options.clock()));
  if (!path || path->empty()) return CommandOutcome::Cancelled;
  // After a failed write the former name and flag stay, so the next Save does not go to the path
  // that failed.
  if (SaveTo(*path)) {
    // What was just written is what Save writes into next.
    m_currentFileName = *path;
    m_currentFileIsDbm = true;
  }
  return CommandOutcome::Changed;
}

CloseDecision FileCommands::DecideClose() {
  if (!m_db.Satellites().empty() && m_db.Modified()) {
    const bool named = !m_currentFileName.empty();
    const Answer answer = m_reporter.Message(
        named ? SaveCurrentDataPrompt(m_currentFileName) : file_texts::kCurrentDataNotSaved,
        Icon::None, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return CloseDecision::StayOpen;
    if (answer == Answer::Yes) {
      // Save may itself turn to SaveAs when the named file is not a DBM file, so a cancelled
      // dialog is possible on both ways.
      const CommandOutcome saved = named ? Save() : SaveAs();
      // A save that failed keeps the window (and the data) open; a cancelled dialog closes.
      if (saved != CommandOutcome::Cancelled && m_db.Modified()) {
        return CloseDecision::StayOpenAfterSave;
      }
    }
  }
  // Reached when there was nothing to save, the answer was No, the save succeeded or its dialog
  // was cancelled. The returns above keep the template, since a window that stays open may save
  // into it again.
  m_template.reset();
  return CloseDecision::Close;
}

}  // namespace tivane
