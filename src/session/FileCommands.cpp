// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/FileCommands.h"

#include <filesystem>

#include "common/TextFormat.h"
#include "common/Translatable.h"
#include "common/WorkingFolder.h"
#include "files/DbmSave.h"
#include "files/FileDialogs.h"
#include "files/FileTexts.h"
#include "formats/FileFormats.h"

namespace tivane {
namespace {

constexpr int kLoadOverShownMs = 1000;

// The names the remembered folders go by.
constexpr const char* kOpenDbmDialog = "open-dbm";
constexpr const char* kOpenBinDialog = "open-bin";
constexpr const char* kSaveAsDialog = "save-as";

// "Save current date to %s." with the file name put in.
std::string SaveCurrentDataPrompt(const std::string& fileName) {
  return FormatText(file_texts::kSaveCurrentDataTo, fileName.c_str());
}

}  // namespace

FileCommands::FileCommands(ChannelDatabase& db, Reporter& reporter, FileCommandOptions options)
    : m_db(db), m_reporter(reporter), m_options(std::move(options)) {
  if (m_options.workingFolder.empty()) m_options.workingFolder = CurrentWorkingFolder();
  if (!m_options.clock) m_options.clock = SystemClock();
}

void FileCommands::ShowIfAny(const std::string& message, Icon icon) {
  if (!message.empty()) m_reporter.Message(message, icon, Buttons::Ok);
}

std::string FileCommands::DialogFolder(const char* dialog) const {
  const std::string last = m_options.lastFolder ? m_options.lastFolder(dialog) : std::string();
  return last.empty() ? m_options.workingFolder : last;
}

void FileCommands::RememberFolder(const char* dialog, const std::string& path) {
  if (m_options.rememberFolder) {
    m_options.rememberFolder(dialog, std::filesystem::path(path).parent_path().string());
  }
}

CommandOutcome FileCommands::OpenDbmFile() {
  m_reporter.SetStatusText(file_texts::kBeginImporting);
  m_reporter.SetProgressRange(0, 100, 1);
  // Nothing is imported after all: the pane does not say so any longer.
  const auto cancelled = [this] {
    m_reporter.SetStatusText("");
    return CommandOutcome::Cancelled;
  };
  const auto files = m_reporter.ChooseOpenFiles(OpenDbmDialog(DialogFolder(kOpenDbmDialog)));
  if (!files || files->empty()) return cancelled();
  RememberFolder(kOpenDbmDialog, files->front());
  bool replace = false;
  bool adding = false;
  if (!m_db.Satellites().empty()) {
    const Answer answer =
        m_reporter.Message(file_texts::kAddToCurrentData, Icon::Question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return cancelled();
    replace = answer == Answer::No;
    adding = answer == Answer::Yes;
  }
  m_reporter.RepaintNow();
  const CommandOutcome outcome = LoadDbm(
      files->front(), replace, adding ? CommandOutcome::Appended : CommandOutcome::Replaced);
  // The data now holds records of two files, which neither file holds: it has to be saved.
  if (adding && outcome == CommandOutcome::Appended) m_db.SetModified(true);
  return outcome;
}

InputRequest FileCommands::LoadRequest(bool replace) {
  InputRequest request;
  request.replace = replace;
  request.logFolder = m_options.workingFolder;  // a DBM file's import log
  request.progress = [this](int pos) { m_reporter.SetProgressPos(pos); };
  request.order = Order();  // an image's, normalised unless it holds programs only
  return request;
}

CommandOutcome FileCommands::LoadDbm(const std::string& path, bool replace,
                                     CommandOutcome loaded) {
  m_currentFileName = path;
  InputTarget target{m_db, m_template};
  return Loaded(DbmFormat().Read(path, target, LoadRequest(replace), m_reporter), true, loaded);
}

CommandOutcome FileCommands::Loaded(const InputResult& r, bool dbm, CommandOutcome loaded) {
  m_currentFileIsDbm = dbm && m_template.has_value();
  const bool loadOverKept = dbm && r.loaded && m_options.keepLoadOver;
  if (dbm && r.loaded) {
    m_reporter.SetStatusText(file_texts::kLoadDataOver);
    m_reporter.SetProgressPos(100);
    // The loaded data is put on show first, so that this paint is the one with it.
    if (loadOverKept) m_options.keepLoadOver(kLoadOverShownMs);
    m_reporter.RepaintNow();
  }
  ShowIfAny(r.message, Icon::None);
  if (dbm && !loadOverKept) {
    // Cleared for the event loop to paint once the command is over: no forced paint at the end.
    m_reporter.SetStatusText("");
    m_reporter.SetProgressPos(0);
  }
  return r.loaded ? loaded : CommandOutcome::Unchanged;
}

CommandOutcome FileCommands::OpenBinFile() {
  const auto files = m_reporter.ChooseOpenFiles(OpenBinDialog(DialogFolder(kOpenBinDialog)));
  if (!files || files->empty()) return CommandOutcome::Cancelled;
  RememberFolder(kOpenBinDialog, files->front());
  if (!m_db.Satellites().empty() &&
      m_reporter.Message(file_texts::kCurrentDataWillBeCovered, Icon::Question, Buttons::YesNo) !=
          Answer::Yes) {
    return CommandOutcome::Cancelled;
  }
  // The image reader tells the three variants apart by their Magic and refuses anything else.
  return LoadImage(files->front());
}

CommandOutcome FileCommands::LoadImage(const std::string& path) {
  m_currentFileName = path;
  InputTarget target{m_db, m_template};
  return Loaded(CurrentImageFormat().Read(path, target, LoadRequest(true), m_reporter), false,
                CommandOutcome::Replaced);
}

CommandOutcome FileCommands::OpenFile(const std::string& path) {
  return OpenFile(path, ReadAndRecognise(path));
}

CommandOutcome FileCommands::OpenFile(const std::string& path, RecognisedInput input) {
  // The readers count in percent, as under Open DBM File.
  m_reporter.SetProgressRange(0, 100, 1);
  InputTarget target{m_db, m_template};
  // A channel list is refused here (File > Import takes it).
  const InputResult r = ReadRecognised(std::move(input), path, target, LoadRequest(true),
                                       m_reporter, Capability::ChannelList);
  if (!r.readable) {
    // "cannot open PATH: reason": a mistyped name is not a damaged file.
    m_reporter.Message(r.detail, Icon::Warning, Buttons::Ok);
    return CommandOutcome::Unchanged;
  }
  m_currentFileName = path;
  return Loaded(r, r.format == &DbmFormat(), CommandOutcome::Replaced);
}

bool FileCommands::SaveTo(const std::string& path) {
  const DbmSaveResult r = SaveDbmFile(path, m_db, m_template ? &*m_template : nullptr);
  m_sortTransponders = false;
  if (r.written) m_db.SetModified(false);
  // A failed write says why on a second line ("No space left on device"); a refused backup's
  // message is its reason already.
  const bool detailAdds = !r.written && !r.detail.empty() && r.detail != r.message;
  ShowIfAny(detailAdds ? TranslatedText(r.message.c_str()) + "\n" + r.detail : r.message, r.icon);
  return r.written;
}

CommandOutcome FileCommands::Save() {
  if (!m_currentFileIsDbm) return SaveAs();
  return SaveTo(m_currentFileName) ? CommandOutcome::Saved : CommandOutcome::Changed;
}

CommandOutcome FileCommands::SaveAs() {
  const std::optional<std::string> path =
      m_reporter.ChooseSaveFile(SaveAsDialog(DialogFolder(kSaveAsDialog), m_options.clock()));
  if (!path || path->empty()) return CommandOutcome::Cancelled;
  RememberFolder(kSaveAsDialog, *path);
  if (!SaveTo(*path)) return CommandOutcome::Changed;  // regrouped all the same
  // What was just written is what Save writes into next.
  m_currentFileName = *path;
  m_currentFileIsDbm = true;
  return CommandOutcome::Saved;
}

CloseDecision FileCommands::DecideClose() {
  if (!m_db.Satellites().empty() && m_db.Modified()) {
    const bool named = !m_currentFileName.empty();
    const Answer answer = m_reporter.Message(
        named ? SaveCurrentDataPrompt(m_currentFileName) : file_texts::kCurrentDataNotSaved,
        Icon::None, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return CloseDecision::StayOpen;
    if (answer == Answer::Yes) {
      const CommandOutcome saved = named ? Save() : SaveAs();
      // A save that failed keeps the window (and the data) open; a cancelled dialog closes.
      if (saved != CommandOutcome::Cancelled && m_db.Modified()) {
        return CloseDecision::StayOpenAfterSave;
      }
    }
  }
  m_template.reset();
  return CloseDecision::Close;
}

CommandOutcome FileCommands::RestoreBackup(const std::string& path) {
  const std::string current = m_currentFileName;
  const bool currentIsDbm = m_currentFileIsDbm;
  const bool restored = OpenFile(path) == CommandOutcome::Replaced;
  m_currentFileName = current;
  m_currentFileIsDbm = currentIsDbm && m_template.has_value();
  if (!restored) return CommandOutcome::Unchanged;
  // An undoable change of the data, not a file opened.
  m_db.SetModified(true);
  return CommandOutcome::Changed;
}

void FileCommands::AdoptRecovered(RecoveryData data) {
  m_db = std::move(data.db);
  m_db.SetModified(true);
  m_template = std::move(data.dbmTemplate);
  m_currentFileName = std::move(data.fileName);
  m_currentFileIsDbm = data.fileIsDbm && m_template.has_value();
}

}  // namespace tivane
