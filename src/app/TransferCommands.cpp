// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransferCommands.h"

#include <QEventLoop>
#include <QString>

#include <chrono>

#include "app/CommandWindow.h"
#include "app/ServiceTexts.h"
#include "db/ReadBackCheck.h"
#include "dialogs/ComPortDialog.h"
#include "files/ReceiverBackup.h"
#include "link/TransferImage.h"

namespace tivane {

namespace {
constexpr auto kEndPollInterval = std::chrono::milliseconds(20);
}

TransferCommands::TransferCommands(CommandWindow& window)
    : m_window(window), m_reporter(window.Report()) {
  m_endPoll.setInterval(kEndPollInterval);
  connect(&m_endPoll, &QTimer::timeout, this, &TransferCommands::PollSessionEnd);
  CreateSession();
}

TransferCommands::~TransferCommands() { CancelAndWait(); }

void TransferCommands::CreateSession() {
  m_session = std::make_unique<link::TransferSession>(m_reporter, m_timing);
  m_session->SetRebuildTreeHandler(
      [this] { m_reporter.Call([this] { TakeBackDatabase(); }, true); });
  m_session->SetButtonStateHandler([this](bool transferring) {
    if (transferring) {
      m_reporter.Call([this] { m_window.UpdateTransferButtons(); }, false);
    } else {
      m_reporter.Call([this] { Finish(); }, false);
    }
  });
}

void TransferCommands::SetTiming(link::LinkTiming timing) {
  if (m_running) return;
  m_timing = timing;
  CreateSession();
}

void TransferCommands::ToDvb() {
  if (m_running || m_window.Database().Satellites().empty()) return;
  if (m_reporter.Message(service_texts::kToDvbPrompt, Icon::Question, Buttons::YesNo) !=
      Answer::Yes) {
    return;
  }
  m_readBackPending = m_verifyAfterUpload;
  m_uploadPending = m_backUpBeforeUpload;
  if (m_backUpBeforeUpload) {
    Start(link::TransferKind::Download, Purpose::ReceiverBackup);
  } else {
    Start(link::TransferKind::Upload);
  }
}

bool TransferCommands::ContinueToDvb(Purpose finished) {
  switch (finished) {
    case Purpose::ReceiverBackup: {
      if (!m_uploadPending) return false;
      m_uploadPending = false;
      std::string path;
      std::string why;
      if (!SaveReceiverBackup(m_working, m_port.label, path, why)) {
        m_readBackPending = false;
        m_reporter.Message(
            QString::fromLatin1(service_texts::kReceiverBackupFailed)
                .arg(QString::fromStdString(why))
                .toStdString(),
            Icon::Error, Buttons::Ok);
        return false;
      }
      m_window.Report().SetStatusText(QString::fromLatin1(service_texts::kReceiverBackedUp)
                                          .arg(QString::fromStdString(path))
                                          .toStdString());
      Start(link::TransferKind::Upload);
      return true;
    }
    case Purpose::Transfer:
      if (!m_readBackPending) return false;
      m_readBackPending = false;
      m_sent = link::AsSentToReceiver(m_working);
      Start(link::TransferKind::Download, Purpose::ReadBack);
      return true;
    case Purpose::ReadBack: {
      const ReadBackResult check = CompareReadBack(m_sent, m_working);
      m_reporter.Message(check.Report(), check.same ? Icon::Info : Icon::Warning, Buttons::Ok);
      return false;
    }
  }
  return false;
}

void TransferCommands::FromDvb() {
  if (m_running) return;
  const char* prompt = m_window.Database().Satellites().empty()
                           ? service_texts::kFromDvbEmptyPrompt
                           : service_texts::kFromDvbReplacePrompt;
  if (m_reporter.Message(prompt, Icon::Question, Buttons::YesNo) == Answer::Yes) {
    Start(link::TransferKind::Download);
  }
}

void TransferCommands::UpgradeSw() {
  if (m_running) return;
  if (m_reporter.Message(service_texts::kUpgradePrompt, Icon::Question, Buttons::YesNo) ==
      Answer::Yes) {
    Start(link::TransferKind::Upgrade);
  }
}

void TransferCommands::Start(link::TransferKind kind, Purpose purpose) {
  // A cancel of the previous session may still be resetting its events.
  m_session->WaitUntilIdle();
  m_purpose = purpose;
  ChannelDatabase* database = nullptr;
  if (kind != link::TransferKind::Upgrade) {
    // A download that only reads the receiver's list gets a list of its own.
    m_working = purpose == Purpose::Transfer ? m_window.Database() : ChannelDatabase();
    database = &m_working;
  }
  m_running = true;
  m_cancelRequested = false;
  m_window.SetTransferring(true);
  if (!m_session->Start(kind, m_port, database, m_window.Order())) {
    Finish();
    return;
  }
  m_endPoll.start();
}

void TransferCommands::TakeBackDatabase() {
  if (m_purpose != Purpose::Transfer) return;  // the receiver's list is only read
  m_window.Database() = m_working;
  m_window.RebuildTree();
}

void TransferCommands::PollSessionEnd() {
  // A session whose port did not open ends without a word to the window.
  if (m_running && !m_session->IsTransferring() && !m_session->LastOutcome().portOpened) {
    Finish();
  }
}

void TransferCommands::Finish() {
  m_endPoll.stop();
  const bool completed = m_session->LastOutcome().result.completed;
  if (completed && !m_cancelRequested && ContinueToDvb(m_purpose)) return;
  if (!completed && !m_cancelRequested && m_purpose == Purpose::ReceiverBackup) {
    m_reporter.Message(service_texts::kReceiverListUnreadable, Icon::Error, Buttons::Ok);
  }
  if (!completed && m_purpose == Purpose::ReadBack) {
    m_reporter.Message(service_texts::kReadBackFailed, Icon::Warning, Buttons::Ok);
  }
  m_uploadPending = m_readBackPending = false;
  m_running = false;
  if (!completed) {
    // Not the last step's text at a part-filled bar: the pane says it did not complete.
    Reporter& report = m_window.Report();
    report.SetStatusText(m_cancelRequested ? service_texts::kTransferCancelled
                                           : service_texts::kTransferFailed);
    report.SetProgressPos(0);
    m_outcomeShown = true;
  }
  m_window.SetTransferring(false);
}

void TransferCommands::ClearOutcomeText() {
  if (!m_outcomeShown) return;
  m_outcomeShown = false;
  m_window.Report().SetStatusText("");
}

void TransferCommands::CancelTransfer() {
  if (!m_running) return;
  m_cancelRequested = true;
  m_session->CancelTransfer();
}

void TransferCommands::CancelAndWait() {
  if (!m_running) return;
  m_cancelRequested = true;
  m_session->CancelTransfer();
  // The worker's messages and tree rebuilds still need this thread until it has ended.
  QEventLoop loop;
  while (m_running) {
    loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  }
  m_session->WaitUntilIdle();
}

void TransferCommands::SelectComPort() {
  if (m_running) return;
  ComPortDialog dialog(m_port, m_reporter, ListSerialDevices(), m_window.DialogParent());
  if (dialog.exec() == QDialog::Accepted) m_port = dialog.Port();
}

}  // namespace tivane
