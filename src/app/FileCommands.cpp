// The File menu's commands and the close path, with their dialogs and prompts.
#include <QCloseEvent>
#include <QDir>
#include <QTimer>

#include "app/MainDialog.h"
#include "common/AtomicFile.h"
#include "common/TextFormat.h"
#include "files/DbmSave.h"
#include "files/FileTexts.h"
#include "files/ImageFile.h"

namespace tivane {

using namespace file_texts;

namespace {

// "desc|pattern|desc|pattern||" as the dialog's filters.
std::vector<FileFilter> Filters(const std::string& text) {
  std::vector<FileFilter> filters;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    if (bar == std::string::npos || bar == start) break;
    const size_t end = text.find('|', bar + 1);
    if (end == std::string::npos) break;
    filters.push_back({text.substr(start, bar - start), {text.substr(bar + 1, end - bar - 1)}});
    start = end + 1;
  }
  return filters;
}

FileDialogSpec OpenDbmDialog() {
  FileDialogSpec spec;
  spec.filters = Filters(kOpenDbmFilter);
  spec.directory = QDir::currentPath().toStdString();
  return spec;
}

FileDialogSpec OpenBinDialog() {
  FileDialogSpec spec;
  spec.filters = Filters(kOpenBinFilter);
  return spec;
}

FileDialogSpec SaveAsDialog(const LocalTime& now) {
  FileDialogSpec spec;
  spec.filters = Filters(kSaveAsFilter);
  spec.fileName =
      FormatText(kSaveAsDefaultName, now.year % 100, now.month, now.day, now.hour, now.minute);
  spec.defaultSuffix = kDbmExtension;
  return spec;
}

}  // namespace

void MainDialog::OnOpenDbmFile() {
  if (m_isTransferring) return;
  Report().SetStatusText(kBeginImporting);
  Report().SetProgressRange(0, 100, 1);
  const std::optional<std::vector<std::string>> files = Report().ChooseOpenFiles(OpenDbmDialog());
  if (!files) return;
  DbmLoadMode mode = DbmLoadMode::Append;
  if (m_db.SatelliteCount() > 0) {
    switch (Report().Message(kAddToCurrentData, Icon::Question, Buttons::YesNoCancel)) {
      case Answer::Yes:
        break;
      case Answer::No:
        mode = DbmLoadMode::Replace;
        break;
      default:
        return;
    }
  }
  Report().RepaintNow();
  LoadDbm(files->front(), mode);
}

void MainDialog::LoadDbm(const std::string& path, DbmLoadMode mode) {
  m_currentFileName = path;
  m_currentFileIsImage = false;
  DbmLoadOptions options;
  options.logFolder = QDir::currentPath().toStdString();
  options.progress = [this](int pos) { Report().SetProgressPos(pos); };
  const DbmLoadResult result = LoadDbmFile(path, mode, m_db, m_dbmTemplate, options);
  if (result.Loaded()) RebuildTree();
  if (!result.message.empty()) Report().Message(result.message, Icon::None, Buttons::Ok);
  if (result.Loaded()) {
    ShowLoadOver();
  } else {
    Report().SetStatusText("");
    Report().SetProgressPos(0);
  }
}

void MainDialog::ShowLoadOver() {
  Report().SetStatusText(kLoadDataOver);
  RefreshCounts();
  Report().SetProgressPos(100);
  Report().RepaintNow();
  // The text stays for a second unless another job has put up its own status by then.
  const int generation = ++m_statusGeneration;
  QTimer::singleShot(1000, this, [this, generation] {
    if (generation != m_statusGeneration) return;
    Report().SetStatusText("");
    Report().SetProgressPos(0);
    Report().RepaintNow();
  });
}

void MainDialog::OnOpenBinFile() {
  if (m_isTransferring) return;
  const std::optional<std::vector<std::string>> files = Report().ChooseOpenFiles(OpenBinDialog());
  if (!files) return;
  if (m_db.SatelliteCount() > 0 &&
      Report().Message(kCurrentDataWillBeCovered, Icon::Question, Buttons::YesNo) != Answer::Yes) {
    return;
  }
  LoadImage(files->front());
}

void MainDialog::LoadImage(const std::string& path) {
  m_currentFileName = path;
  m_currentFileIsImage = true;
  const ImageLoadResult result = LoadImageFile(path, m_db);
  if (!result.message.empty()) Report().Message(result.message, Icon::None, Buttons::Ok);
  if (result.loaded && !m_db.UnlinkedImage()) m_db.Normalize();
  RebuildTree();
}

void MainDialog::OpenFileAtStart(const std::string& path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) &&
      IsDbmFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
    LoadDbm(path, DbmLoadMode::Append);
  } else {
    LoadImage(path);
  }
}

void MainDialog::OnSave() { SaveCurrentFile(); }

bool MainDialog::SaveCurrentFile() {
  if (m_isTransferring) return false;
  // An image file is never overwritten with DBM bytes: Save asks for a DBM file instead.
  if (m_currentFileIsImage) return SaveAsChosenFile() == SaveAsOutcome::Written;
  return SaveTo(m_currentFileName);
}

void MainDialog::OnSaveAs() { SaveAsChosenFile(); }

MainDialog::SaveAsOutcome MainDialog::SaveAsChosenFile() {
  if (m_isTransferring) return SaveAsOutcome::Cancelled;
  const std::optional<std::string> path = Report().ChooseSaveFile(SaveAsDialog(m_clock()));
  if (!path) return SaveAsOutcome::Cancelled;
  return SaveTo(*path) ? SaveAsOutcome::Written : SaveAsOutcome::Failed;
}

bool MainDialog::SaveTo(const std::string& path) {
  const DbmSaveResult result = SaveDbmFile(path, m_db, m_dbmTemplate ? &*m_dbmTemplate : nullptr);
  RebuildTree();
  if (result.written) m_db.SetModified(false);
  if (!result.message.empty()) Report().Message(result.message, result.icon, Buttons::Ok);
  return result.written;
}

void MainDialog::OnSortTransponder() {
  if (m_isTransferring) return;
  m_db.SetSortTransponders(!m_db.SortTransponders());
  UpdateCommands();
}

bool MainDialog::ConfirmClose() {
  if (m_db.SatelliteCount() == 0 || !m_db.Modified()) return true;
  if (!m_currentFileName.empty()) {
    const std::string question = FormatText(kSaveCurrentDataTo, m_currentFileName.c_str());
    switch (Report().Message(question, Icon::None, Buttons::YesNoCancel)) {
      case Answer::Yes:
        // A failed write keeps the window and the data.
        if (m_currentFileIsImage) return SaveAsChosenFile() != SaveAsOutcome::Failed;
        return SaveTo(m_currentFileName);
      case Answer::No:
        return true;
      default:
        return false;
    }
  }
  switch (Report().Message(kCurrentDataNotSaved, Icon::None, Buttons::YesNoCancel)) {
    case Answer::Yes:
      // Cancelling the save dialog still closes; only a failed write keeps the window.
      return SaveAsChosenFile() != SaveAsOutcome::Failed;
    case Answer::No:
      return true;
    default:
      return false;
  }
}

void MainDialog::closeEvent(QCloseEvent* event) {
  // A running transfer is cancelled and its worker gone before the data is released.
  if (m_isTransferring) OnCancelTransfer();
  if (!m_closeConfirmed && !ConfirmClose()) {
    event->ignore();
    return;
  }
  m_closeConfirmed = true;
  m_dbmTemplate.reset();
  event->accept();
}

}  // namespace tivane
