// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransferCommands.h"

#include <QEventLoop>

#include <chrono>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/ServiceTexts.h"
#include "dialogs/ComPortDialog.h"
#include "common/TextFormat.h"
#include "db/ListCheck.h"
#include "files/ServiceLog.h"
#include "link/LinkTexts.h"

namespace tivane {

namespace {
// Runs uploads, downloads and software upgrades through a transfer session and keeps the window in
// step with it. A command asks the person, Start locks the window and hands the session a working
// copy of the lists, and the session's handlers come back through the reporter to take over the
// data or to finish. Finish writes the log, shows how it ended and unlocks the window. m_running
// spans this path from Start to Finish, and the settings a session depends on are refused
// meanwhile.
constexpr auto kEndPollInterval = std::chrono::milliseconds(20);
// How many findings the question before To DVB shows.
constexpr int kFindingsShown = 5;
}

TransferCommands::TransferCommands(CommandWindow& window)
    : m_window(window), m_reporter(window.Report()) {
  m_endPoll.setInterval(kEndPollInterval);
  connect(&m_endPoll, &QTimer::timeout, this, &TransferCommands::PollSessionEnd);
  // The session exists from here on, so the other methods use m_session without a null check.
  CreateSession();
}

void TransferCommands::RegisterCommands(CommandRegistry& commands) {
  commands.Add(kCmdToDvb, InServiceWhenIdle, [this] { ToDvb(); });
  commands.Add(kCmdFromDvb, InServiceWhenIdle, [this] { FromDvb(); });
  commands.Add(kCmdUpgradeSw, InServiceWhenIdle, [this] { UpgradeSw(); });
  commands.Add(kCmdCancelTransfer, WhileTransferring, [this] { CancelTransfer(); });
  commands.Add(kCmdSelectComPort, InServiceWhenIdle, [this] { SelectComPort(); });
  RegisterOption(commands, kCmdVerifyAfterUpload, &TransferCommands::VerifyAfterUpload,
                 &TransferCommands::SetVerifyAfterUpload);
  RegisterOption(commands, kCmdBackUpBeforeUpload, &TransferCommands::BackUpBeforeUpload,
                 &TransferCommands::SetBackUpBeforeUpload);
  RegisterOption(commands, kCmdLimitSilentWaits, &TransferCommands::LimitSilentWaits,
                 &TransferCommands::SetLimitSilentWaits);
}

void TransferCommands::RegisterOption(CommandRegistry& commands, int id, Getter isOn, Setter set) {
  // The entry switches the option and shows a check mark while it is on.
  commands
      .Add(id, WhenIdle,
           [this, isOn, set] {
             (this->*set)(!(this->*isOn)());
             emit OptionsChanged();
           })
      .checked = [this, isOn](const CommandState&) { return (this->*isOn)(); };
}

// The session's handlers and the calls they queue use this object, so a running transfer must have
// ended before it goes.
TransferCommands::~TransferCommands() { CancelAndWait(); }

void TransferCommands::CreateSession() {
  m_session = std::make_unique<link::TransferSession>(m_reporter, m_timing);
  m_session->SetTransferEndHandler(m_log.Handler());
  m_session->SetRebuildTreeHandler(
      [this] { m_reporter.Call([this] { TakeBackDatabase(); }, true); });
  m_session->SetButtonStateHandler([this](bool transferring) {
    if (transferring) {
      m_reporter.Call([this] { m_window.UpdateTransferButtons(); }, false);
    } else {
      // The session's "no longer transferring" is what normally leads to Finish.
      m_reporter.Call([this] { Finish(); }, false);
    }
  });
}

void TransferCommands::SetTiming(link::LinkTiming timing) {
  if (m_running) return;
  // The silence limit belongs to the option for silent waits, so new timing must not overwrite it.
  timing.silenceLimit = m_timing.silenceLimit;
  m_timing = timing;
  // A session receives its timing when constructed, so a change needs a new one.
  CreateSession();
}

void TransferCommands::SetLimitSilentWaits(bool on) {
  if (m_running) return;
  m_timing.silenceLimit.reset();
  if (on) m_timing.silenceLimit = kSilenceLimit;
  CreateSession();
}

void TransferCommands::ToDvb() {
  if (m_running || m_window.Database().Satellites().empty()) return;
  if (!SendDespiteErrors()) return;
  if (m_reporter.Message(service_texts::kToDvbPrompt, Icon::Question, Buttons::YesNo) ==
      Answer::Yes) {
    Start(link::TransferKind::Upload);
  }
}

// True when there are no errors or the person agrees to send anyway; warnings alone do not ask.
bool TransferCommands::SendDespiteErrors() {
  const CheckReport report = CheckList(m_window.Database());
  const int errors = report.Errors();
  if (errors == 0) return true;
  std::string text = FormatText(service_texts::kSendWithErrors, errors) + "\n";
  int shown = 0;
  for (const Finding& finding : report.findings) {
    if (finding.severity != Severity::Error) break;  // errors come first
    // With 7 errors, five are described and the sixth pass adds "... and 2 more." With exactly
    // five, the loop ends without that line.
    if (shown == kFindingsShown) {
      text += "\n" + FormatText(service_texts::kMoreFindings, errors - shown);
      break;
    }
    text += "\n" + DescribeFinding(finding);
    ++shown;
  }
  return m_reporter.Message(text, Icon::Warning, Buttons::YesNo) == Answer::Yes;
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

void TransferCommands::Start(link::TransferKind kind) {
  // A cancel of the previous session may still be resetting its events.
  m_session->WaitUntilIdle();
  ChannelDatabase* database = nullptr;
  if (kind != link::TransferKind::Upgrade) {
    // The session works on a copy, so the window's lists stay as they are until TakeBackDatabase.
    // An upgrade carries no lists and passes a null database.
    m_working = m_window.Database();
    database = &m_working;
  }
  m_kind = kind;
  // Kept for the log, which then names the label as it was at the start even if m_label changes
  // during the transfer.
  m_sessionLabel = m_label;
  // Set before the session starts, so that an end reported early already finds a running transfer.
  m_running = true;
  m_cancelRequested = false;
  m_window.SetTransferring(true);
  const link::UploadPlan plan{m_backUpBeforeUpload, m_verifyAfterUpload};
  if (!m_session->Start(kind, m_port, database, m_window.Order(), plan)) {
    // A refused start takes the normal way out, which logs it and unlocks the window.
    Finish();
    return;
  }
  // Needed for a port that does not open, an end the handlers do not report.
  m_endPoll.start();
}

void TransferCommands::TakeBackDatabase() {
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
  WriteServiceLog();
  const link::TransferResult result = m_session->LastOutcome().result;
  // Ends the loop in CancelAndWait, so the log must be written before it: the outcome still
  // belongs to this session.
  m_running = false;
  if (!result.completed) {
    // Not the last step's text at a part-filled bar: the pane says it did not complete.
    Reporter& report = m_window.Report();
    report.SetStatusText(m_cancelRequested ? service_texts::kTransferCancelled
                                           : service_texts::kTransferFailed);
    report.SetProgressPos(0);
    if (result.lineLost) m_reporter.Message(link::text::kLineLost, Icon::Error, Buttons::Ok);
  }
  m_window.SetTransferring(false);
}

void TransferCommands::WriteServiceLog() {
  // An upload sends the window's data, saved or not; a download lands in the window.
  const std::string file = m_fileName ? m_fileName() : std::string();
  link::TransferFiles files;
  (m_kind == link::TransferKind::Download ? files.received : files.sent) = file;
  // An upgrade does not send the file open in the window, so the log must not name it.
  if (m_kind == link::TransferKind::Upgrade) files.sent.clear();
  std::string why;
  if (!m_log.Write(m_kind, m_session->LastOutcome(), files, m_sessionLabel, DefaultServiceLogPath(),
                   &why)) {
    m_window.Report().Message(FormatText(service_texts::kServiceLogUnwritten, why.c_str()),
                              Icon::Warning, Buttons::Ok);
  }
}

void TransferCommands::CancelTransfer() {
  if (!m_running) return;
  // Lets Finish tell a cancel from a failure. The transfer counts as running until the session
  // reports its end.
  m_cancelRequested = true;
  m_session->CancelTransfer();
}

// True means the window may close; after a Yes the session has already ended by then.
bool TransferCommands::StopForClose() {
  if (!m_window.IsTransferring()) return true;
  if (m_window.Report().Message(service_texts::kStopTransferAndClose, Icon::Question,
                                Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  CancelAndWait();
  return true;
}

void TransferCommands::CancelAndWait() {
  if (!m_running) return;
  m_cancelRequested = true;
  m_session->CancelTransfer();
  // The worker's messages and tree rebuilds still need this thread until it has ended.
  QEventLoop loop;
  while (m_running) {
    // User input stays queued, so no command can start while waiting, and the loop sleeps between
    // events instead of spinning. The queued Finish is what ends it.
    loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  }
  m_session->WaitUntilIdle();
}

void TransferCommands::SelectComPort() {
  if (m_running) return;
  ComPortDialog dialog(m_port, m_reporter, ListSerialDevices(), m_window.DialogParent());
  if (m_window.OpenDialog(dialog) != QDialog::Accepted) return;
  // The port changes after an accepted dialog, and the signal follows once the new value is in
  // place.
  m_port = dialog.Port();
  emit PortSelected();
}

}  // namespace tivane
