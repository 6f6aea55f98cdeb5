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
#include "link/EventSignal.h"
#include "link/TransferContext.h"
#include "link/UploadPlan.h"
#include "link/cnComm.h"

namespace tivane::link {

struct TransferOutcome {
  bool portOpened = false;
  // The whole session: for To DVB with a plan, completed only when every step was.
  TransferResult result;
  std::string backupPath;        // To DVB: where the receiver's image went before the upload
  std::optional<bool> verified;  // To DVB: the read-back check ran, and what it found
};

// One transfer on the port, as it ended: every step of a plan is one. The one place where a
// transfer's port, direction, bytes, counts, result and cause are known together.
struct TransferReport {
  std::string port;  // the port's label ("COM1", "/dev/ttyUSB0")
  TransferKind kind;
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
  // Called on the worker after each transfer on the port, however it ended.
  void SetTransferEndHandler(std::function<void(const TransferReport&)> handler);

  // Starts the worker (marked busy before it runs); false, starting nothing, while one runs
  // (a cancelled one included, until its port is closed).
  // `database` may be null for Upgrade SW; its transponders are normalised in `order`. An
  // upload runs `plan`: the port is opened and closed again for each of its steps.
  bool Start(TransferKind kind, const PortName& port, ChannelDatabase* database,
             TransponderOrder order = TransponderOrder::AsListed, UploadPlan plan = {});
  bool IsTransferring() const { return m_transferring; }
  // Raises the cancel signal, which ends every wait of the running transfer; returns at once.
  void CancelTransfer();
  // Blocks until the worker has finished and closed its port.
  void WaitUntilIdle();
  // Readable from the moment the worker has finished (until the next Start), for a caller that
  // waits for more than the session at once.
  int EndedDescriptor() const { return m_ended.Descriptor(); }
  // How the last finished session ended.
  TransferOutcome LastOutcome() const;

 private:
  void RunWorker(TransferKind kind, PortName port, ChannelDatabase* database,
                 TransponderOrder order, UploadPlan plan);
  // Opens the port, runs `procedure` on it and closes it again; the buttons turn busy with the
  // first port that opens.
  TransferResult RunOnPort(TransferKind kind, const PortName& port, TransponderOrder order,
                           const Procedure& procedure, TransferOutcome& outcome);
  void JoinFinishedWorker();

  Reporter& m_reporter;
  LinkTiming m_timing;
  EventSignal m_cancel;
  std::function<void(bool)> m_buttons;
  std::function<void()> m_rebuildTree;
  std::function<void(const TransferReport&)> m_transferEnd;

  std::atomic<bool> m_transferring{false};
  std::thread m_worker;
  mutable std::mutex m_mutex;
  std::condition_variable m_endedCondition;
  EventSignal m_ended;
  TransferOutcome m_outcome;
};

}  // namespace tivane::link
