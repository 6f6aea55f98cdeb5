// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferSession.h"

#include "link/DownloadDatabase.h"
#include "link/LinkPrimitives.h"
#include "link/LinkTexts.h"
#include "link/OpenPort.h"
#include "link/ThreadTiming.h"
#include "link/UpgradeSoftware.h"
#include "link/UploadDatabase.h"

namespace tivane::link {

TransferSession::TransferSession(Reporter& reporter, LinkTiming timing)
    : m_reporter(reporter), m_timing(timing) {}

TransferSession::~TransferSession() {
  if (m_transferring) CancelTransfer();
  WaitUntilIdle();
}

void TransferSession::SetButtonStateHandler(std::function<void(bool)> handler) {
  m_buttons = std::move(handler);
}

void TransferSession::SetRebuildTreeHandler(std::function<void()> handler) {
  m_rebuildTree = std::move(handler);
}

void TransferSession::JoinFinishedWorker() {
  if (m_worker.joinable()) m_worker.join();
}

bool TransferSession::Start(TransferKind kind, const PortName& port, ChannelDatabase* database,
                            TransponderOrder order) {
  if (m_transferring) return false;
  if (kind != TransferKind::Upgrade && !database) return false;
  JoinFinishedWorker();
  m_cancel.Clear();       // a cancel of the last transfer does not reach this one
  m_transferring = true;  // before the worker can ask for it
  m_worker = std::thread(&TransferSession::RunWorker, this, kind, port, database, order);
  return true;
}

void TransferSession::ReportLostLine(const cnComm& comm, const TransferResult& result) {
  if (result.completed || !comm.IsLineLost()) return;
  m_reporter.SetStatusText(text::kLineLost);
  m_reporter.Message(text::kLineLost, Icon::Error, Buttons::Ok);
}

void TransferSession::RunWorker(TransferKind kind, PortName port, ChannelDatabase* database,
                                TransponderOrder order) {
  UsePreciseTimersOnThisThread();  // the 1 ms pause after each block lasts 1 ms
  TransferOutcome outcome;
  std::unique_ptr<cnComm> comm = OpenPort(port, m_reporter, m_cancel, m_timing);
  if (comm) {
    outcome.portOpened = true;
    if (m_buttons) m_buttons(true);
    LinkPrimitives link(*comm, m_timing);
    TransferContext context{*comm, link, m_reporter, m_rebuildTree, order};
    switch (kind) {
      case TransferKind::Upload:
        outcome.result = UploadDatabase(context, *database);
        break;
      case TransferKind::Download:
        outcome.result = DownloadDatabase(context, *database);
        break;
      case TransferKind::Upgrade:
        outcome.result = UpgradeSoftware(context);
        break;
    }
    ReportLostLine(*comm, outcome.result);
    comm.reset();  // the port is closed before the busy marker is cleared
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
    m_transferring = false;
  }
  m_ended.notify_all();
  if (!outcome.portOpened) return;  // the buttons were never changed
  if (kind == TransferKind::Download && m_rebuildTree) m_rebuildTree();
  if (m_buttons) m_buttons(false);
}

void TransferSession::CancelTransfer() { m_cancel.Raise(); }

void TransferSession::WaitUntilIdle() {
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ended.wait(lock, [this] { return !m_transferring; });
  }
  JoinFinishedWorker();
}

TransferOutcome TransferSession::LastOutcome() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_outcome;
}

}  // namespace tivane::link
