#include "link/TransferSession.h"

#include <chrono>

#include "link/DownloadDatabase.h"
#include "link/LinkPrimitives.h"
#include "link/OpenPort.h"
#include "link/ThreadTiming.h"
#include "link/UpgradeSoftware.h"
#include "link/UploadDatabase.h"

namespace tivane::link {

namespace {
constexpr auto kCancelRepeat = std::chrono::milliseconds(50);
}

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

void TransferSession::JoinFinishedThreads() {
  if (m_worker.joinable()) m_worker.join();
  if (m_canceller.joinable()) m_canceller.join();
}

bool TransferSession::Start(TransferKind kind, const PortName& port, ChannelDatabase* database,
                            TransponderOrder order) {
  if (m_transferring || m_cancelling) return false;
  if (kind != TransferKind::Upgrade && !database) return false;
  JoinFinishedThreads();
  m_transferring = true;  // before the worker can ask for it
  m_worker = std::thread(&TransferSession::RunWorker, this, kind, port, database, order);
  return true;
}

void TransferSession::RunWorker(TransferKind kind, PortName port, ChannelDatabase* database,
                                TransponderOrder order) {
  UsePreciseTimersOnThisThread();  // the 1 ms pause after each block lasts 1 ms
  TransferOutcome outcome;
  std::unique_ptr<cnComm> comm = OpenPort(port, m_reporter, m_dataReady, m_cancel, m_timing);
  if (comm) {
    outcome.portOpened = true;
    if (m_buttons) m_buttons(true);
    LinkPrimitives link(*comm, m_dataReady, m_cancel, m_timing);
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

void TransferSession::CancelTransfer() {
  m_cancel.Set();
  if (m_cancelling.exchange(true)) return;  // a canceller already runs
  if (m_canceller.joinable()) m_canceller.join();
  m_canceller = std::thread(&TransferSession::RunCanceller, this);
}

void TransferSession::RunCanceller() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (m_transferring) {
    m_cancel.Set();
    m_ended.wait_for(lock, kCancelRepeat, [this] { return !m_transferring; });
  }
  // The worker closes its port before it clears the busy marker, so no port is left open here.
  m_cancel.Reset();
  m_dataReady.Reset();
  m_cancelling = false;
  m_ended.notify_all();
}

void TransferSession::WaitUntilIdle() {
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ended.wait(lock, [this] { return !m_transferring && !m_cancelling; });
  }
  JoinFinishedThreads();
}

TransferOutcome TransferSession::LastOutcome() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_outcome;
}

}  // namespace tivane::link
