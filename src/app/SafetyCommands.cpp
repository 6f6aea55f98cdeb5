// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SafetyCommands.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <ctime>
#include <iterator>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/RestoreBackupDialog.h"
#include "files/Backups.h"
#include "files/ReceiverBackup.h"
#include "session/AnyListReader.h"
#include "session/FileCommands.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

namespace tivane {
namespace {

// The name the remembered folder of Compare's file dialog goes by.
constexpr const char* kCompareDialog = "compare";

QString FileNameOf(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).fileName();
}

// The copies with their counts, where a copy can be read.
std::vector<BackupRow> BackupRows(const std::vector<BackupEntry>& copies, Reporter& reporter) {
  std::vector<BackupRow> rows;
  for (const BackupEntry& entry : copies) {
    ChannelDatabase copy;
    BackupRow row{entry, std::nullopt};
    if (ReadAnyList(entry.path, copy, reporter).empty()) {
      row.counts = std::array<int, 3>{copy.SatelliteCount(), copy.TransponderCount(),
                                      copy.TvCount() + copy.RadioCount()};
    }
    rows.push_back(row);
  }
  return rows;
}

// The rows of `all` that are copies of `fileName`, in their order (newest first).
std::vector<BackupRow> CopiesOf(const std::vector<BackupRow>& all, const std::string& fileName) {
  std::vector<BackupRow> rows;
  std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
               [&fileName](const BackupRow& row) { return row.entry.fileName == fileName; });
  return rows;
}

}  // namespace

SafetyCommands::SafetyCommands(CommandWindow& window, FileCommands& files, ShowDifference show,
                               std::string recoveryFolder)
    : m_window(window), m_files(files), m_show(std::move(show)),
      m_undoPosition([] { return 0; }), m_store(std::move(recoveryFolder)) {}

void SafetyCommands::RestoreBackup() {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const std::string& current = m_files.CurrentFileName();
  const std::string receiver = m_portLabel ? ReceiverBackupName(m_portLabel()) : std::string();
  // Every copy is read once; the current file's and the receiver's rows are taken from them.
  const std::vector<BackupRow> all = BackupRows(ListBackups(DefaultBackupFolder()), reporter);
  if (current.empty() && all.empty()) {
    reporter.Message(app_texts::kNoCurrentFileToRestore, Icon::Info, Buttons::Ok);
    return;
  }
  const QString name =
      current.empty() ? QString::fromStdString(receiver) : FileNameOf(current);
  std::vector<BackupRow> rows =
      current.empty() ? std::vector<BackupRow>() : CopiesOf(all, name.toStdString());
  if (!receiver.empty()) {
    const std::vector<BackupRow> receiverRows = CopiesOf(all, receiver);
    rows.insert(rows.end(), receiverRows.begin(), receiverRows.end());
  }
  if (all.empty()) {
    reporter.Message(Tr(app_texts::kNoBackupsOf).arg(name).toStdString(), Icon::Info, Buttons::Ok);
    return;
  }
  RestoreBackupDialog dialog(name, rows, all, m_window.DialogParent());
  m_window.OpenDialog(dialog);
  const std::optional<std::string> chosen = dialog.Chosen();
  if (!chosen || !ChangedTheData(m_files.RestoreBackup(*chosen))) return;
  m_window.RebuildTree();  // the menus and the title are refreshed as the command ends
}

void SafetyCommands::RegisterCommands(CommandRegistry& commands) {
  // The receiver's kept images need no current file.
  commands.Add(kCmdRestoreBackup, WhenIdle, [this] { RestoreBackup(); }).step =
      app_texts::kStepRestoreBackup;
  commands.Add(kCmdCompareWithFile, WhenIdle, [this] { CompareWithFile(); });
}

void SafetyCommands::CompareWithFile() {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const auto files = reporter.ChooseOpenFiles(
      AnyListDialog(app_texts::kCompareOpenTitle, m_window.DialogFolder(kCompareDialog)));
  if (!files || files->empty()) return;
  m_window.RememberFolder(kCompareDialog, files->front());
  ChannelDatabase other;
  const std::string why = ReadAnyList(files->front(), other, reporter);
  if (!why.empty()) {
    reporter.Message(why, Icon::Warning, Buttons::Ok);
    return;
  }
  // The report stays open beside the window; a difference is shown on each click, never during a
  // transfer.
  auto* report = new CompareDialog(
      m_window.Database(), std::move(other), FileNameOf(files->front()),
      [window = &m_window, show = m_show](const DiffEntry& entry) {
        if (!window->IsTransferring()) show(entry);
      },
      m_window.DialogParent());
  report->setAttribute(Qt::WA_DeleteOnClose);
  report->setModal(false);
  PlaceBeside(report, m_window.DialogParent());
  report->show();
}

RecoveryData SafetyCommands::Snapshot() const {
  RecoveryData data;
  data.db = m_window.Database();
  data.dbmTemplate = m_files.Template();
  data.fileName = m_files.CurrentFileName();
  data.fileIsDbm = m_files.CurrentFileIsDbm();
  data.undoPosition = m_undoPosition();
  return data;
}

void SafetyCommands::KeepRecoveryCopy() {
  if (!m_window.Database().Modified()) {
    if (!m_lastCopy.empty()) m_store.Remove();
    m_lastCopy.clear();
    return;
  }
  RecoveryData data = Snapshot();
  std::vector<uint8_t> unstamped = EncodeRecovery(data);
  if (unstamped == m_lastCopy) return;
  data.writtenAt = std::time(nullptr);
  std::string error;
  if (!m_store.Write(data, &error)) {
    // Said once on the status bar: a box every second would stop the person's work.
    if (!m_copyFailureShown) {
      m_window.Report().SetStatusText(
          Tr(app_texts::kRecoveryCopyFailed).arg(QString::fromStdString(error)).toStdString());
    }
    m_copyFailureShown = true;
    return;
  }
  m_copyFailureShown = false;
  m_lastCopy = std::move(unstamped);
}

bool SafetyCommands::OfferRecoveredWork() {
  std::optional<RecoveryData> found = m_store.AdoptOrphan();
  if (!found) return false;
  const QString name =
      found->fileName.empty() ? Tr(app_texts::kUnnamedList) : FileNameOf(found->fileName);
  const QString time = QDateTime::fromSecsSinceEpoch(found->writtenAt)
                           .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
  const std::string question = Tr(app_texts::kRestoreRecovered).arg(name, time).toStdString();
  if (m_window.Report().Message(question, Icon::Question, Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  m_files.AdoptRecovered(std::move(*found));
  // The copy now holds this editor's own work.
  m_lastCopy = EncodeRecovery(Snapshot());
  m_window.RebuildTree();
  m_window.UpdateTitle();
  m_window.UpdateCommands();
  return true;
}

void SafetyCommands::EndCleanly() {
  // A copy this editor only adopted and never changed stays for the next start.
  if (!m_lastCopy.empty()) m_store.Remove();
  m_lastCopy.clear();
}

}  // namespace tivane
