// SPDX-License-Identifier: GPL-3.0-or-later
// The window's receiver transfers: To DVB, From DVB, Upgrade SW, Cancel transfer and the port
// they use. A transfer runs on the session's worker thread; everything it shows and the tree
// rebuilds it asks for are carried out on the window's thread.
//
// The worker works on a copy of the window's database. The window takes the copy back whenever
// the worker asks for the tree to be rebuilt (after the upload's normalisation, at the end of a
// download), while the worker waits; so the window's views never read lists the worker changes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "app/GuiThreadReporter.h"
#include "db/ChannelDatabase.h"
#include "link/LinkTiming.h"
#include "link/TransferLog.h"
#include "link/TransferSession.h"
#include "link/cnComm.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;

class TransferCommands : public QObject {
  Q_OBJECT

 public:
  explicit TransferCommands(CommandWindow& window);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);
  // Cancels a running transfer and waits for it.
  ~TransferCommands() override;

  // To DVB, with the receiver's own list backed up first and the list read back afterwards when
  // those options are on.
  void ToDvb();
  void FromDvb();
  void UpgradeSw();
  // Asks the worker to stop; returns at once, the window stays responsive.
  void CancelTransfer();
  // Opens the COM port dialog; the choice applies to the next session.
  void SelectComPort();

  // The close path's question while a transfer runs: true when none runs or the person agreed
  // to stop it; it is then stopped and its worker gone, before the data can be released.
  bool StopForClose();

  // Transfer > "Verify after upload" and "Back up the receiver before upload".
  bool VerifyAfterUpload() const { return m_verifyAfterUpload; }
  void SetVerifyAfterUpload(bool on) { m_verifyAfterUpload = on; }
  bool BackUpBeforeUpload() const { return m_backUpBeforeUpload; }
  void SetBackUpBeforeUpload(bool on) { m_backUpBeforeUpload = on; }
  // Transfer > "Stop waiting for a silent receiver after 60 s": the waits the protocol leaves
  // without a time-out end after kSilenceLimit; applies to the next session.
  bool LimitSilentWaits() const { return m_timing.silenceLimit.has_value(); }
  void SetLimitSilentWaits(bool on);
  static constexpr std::chrono::seconds kSilenceLimit{60};

  const link::PortName& Port() const { return m_port; }
  void SetPort(const link::PortName& port) { m_port = port; }
  // Scales the protocol's time-outs (tests; the silence limit is kept); applies to the next
  // session.
  void SetTiming(link::LinkTiming timing);
  // How the last finished session ended.
  link::TransferOutcome LastOutcome() const { return m_session->LastOutcome(); }
  // Where the window's file name comes from, for the service log's records.
  void SetFileNameSource(std::function<std::string()> source) { m_fileName = std::move(source); }
  // The receiver label the service log's records of the next session name.
  void SetReceiverLabel(std::string label) { m_label = std::move(label); }

 signals:
  // The person chose a port in the COM port dialog.
  void PortSelected();
  // One of the upload options was switched.
  void OptionsChanged();

 private:
  using Getter = bool (TransferCommands::*)() const;
  using Setter = void (TransferCommands::*)(bool);
  // Registers the entry of an upload option.
  void RegisterOption(CommandRegistry& commands, int id, Getter isOn, Setter set);
  void Start(link::TransferKind kind);
  // With errors in the list: asks whether to send it all the same, showing the first ones.
  bool SendDespiteErrors();
  // Cancels a running transfer and processes events until its worker has ended.
  void CancelAndWait();
  // Appends the session's transfers to the service log.
  void WriteServiceLog();
  void CreateSession();
  // The worker asks for the tree: take its copy of the database back and rebuild.
  void TakeBackDatabase();
  // The session has ended: the window is idle again, and the status pane says how it ended
  // when it did not complete (a lost line also in a message).
  void Finish();
  void PollSessionEnd();

  CommandWindow& m_window;
  GuiThreadReporter m_reporter;
  link::LinkTiming m_timing;
  link::PortName m_port = link::PortFromComIndex(0);
  ChannelDatabase m_working;  // the worker's database while a session runs
  bool m_verifyAfterUpload = false;
  bool m_backUpBeforeUpload = false;
  bool m_running = false;
  bool m_cancelRequested = false;  // by the person, during the running session
  QTimer m_endPoll;  // notices a session that ended without opening its port
  std::unique_ptr<link::TransferSession> m_session;
  link::TransferLog m_log;
  link::TransferKind m_kind = link::TransferKind::Upload;
  std::function<std::string()> m_fileName;
  std::string m_label;
  std::string m_sessionLabel;  // the label as the running session started
};

}  // namespace tivane
