// SPDX-License-Identifier: GPL-3.0-or-later
// One transfer at a time on a worker thread: To DVB, From DVB or Upgrade SW, with cancel.
//
// Threads: Start, CancelTransfer, IsTransferring and WaitUntilIdle are called by the owner
// (the window's thread or the command line's main thread). The worker thread runs the whole
// protocol and calls the Reporter (status, progress, messages, the file dialog of Upgrade SW),
// the rebuild-tree handler and the button-state handler; a window marshals those calls to its
// own thread. While a transfer runs the worker owns the database it was given; the owner must
// not touch it until IsTransferring() is false. No call of the owner blocks on the worker
// except WaitUntilIdle and the destructor, which a window must not call while its thread is
// needed to carry out the worker's Reporter calls.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "link/LinkTiming.h"
#include "link/CancelSignal.h"
#include "link/TransferContext.h"
#include "link/cnComm.h"

namespace tivane::link {

enum class TransferKind { Upload, Download, Upgrade };

struct TransferOutcome {
  bool portOpened = false;
  TransferResult result;
};

class TransferSession {
 public:
  explicit TransferSession(Reporter& reporter, LinkTiming timing = {});
  // Cancels a running transfer and waits for it to end.
  ~TransferSession();
  TransferSession(const TransferSession&) = delete;
  TransferSession& operator=(const TransferSession&) = delete;

  // Called on the worker with true once the port is open and false when the session ended:
  // the start commands are enabled exactly when no transfer runs, Cancel exactly when one does.
  void SetButtonStateHandler(std::function<void(bool transferring)> handler);
  // Called on the worker when the views must show the database again.
  void SetRebuildTreeHandler(std::function<void()> handler);

  // Starts the worker (marked busy before it runs); false, starting nothing, while one runs
  // (a cancelled one included, until its port is closed).
  // `database` may be null for Upgrade SW; its transponders are normalised in `order`.
  bool Start(TransferKind kind, const PortName& port, ChannelDatabase* database,
             TransponderOrder order = TransponderOrder::AsListed);
  bool IsTransferring() const { return m_transferring; }
  // Raises the cancel signal, which ends every wait of the running transfer; returns at once.
  void CancelTransfer();
  // Blocks until the worker has finished and closed its port.
  void WaitUntilIdle();
  // How the last finished session ended.
  TransferOutcome LastOutcome() const;

 private:
  void RunWorker(TransferKind kind, PortName port, ChannelDatabase* database,
                 TransponderOrder order);
  void JoinFinishedWorker();
  // The lost-line message, when the other end hung up before the transfer was done.
  void ReportLostLine(const cnComm& comm, const TransferResult& result);

  Reporter& m_reporter;
  LinkTiming m_timing;
  CancelSignal m_cancel;
  std::function<void(bool)> m_buttons;
  std::function<void()> m_rebuildTree;

  std::atomic<bool> m_transferring{false};
  std::thread m_worker;
  mutable std::mutex m_mutex;
  std::condition_variable m_ended;
  TransferOutcome m_outcome;
};

}  // namespace tivane::link
