// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferSession.h"

#include "common/TextFormat.h"
#include "link/DownloadDatabase.h"
#include "link/LinkPrimitives.h"
#include "link/LinkTexts.h"
#include "link/OpenPort.h"
#include "link/ThreadTiming.h"
#include "link/UpgradeSoftware.h"
#include "link/UploadPlan.h"

namespace tivane::link {

TransferSession::TransferSession(Reporter& reporter, LinkTiming timing)
    : m_reporter(reporter), m_timing(timing) {}

TransferSession::~TransferSession() {
  // The wait below is needed even when nothing runs: it joins a finished worker, and destroying a
  // std::thread that is still joinable ends the program.
  if (m_transferring) CancelTransfer();
  WaitUntilIdle();
}

// This and the two setters below store without a lock what the worker reads, so handlers must be
// set before Start.
void TransferSession::SetButtonStateHandler(std::function<void(bool)> handler) {
  m_buttons = std::move(handler);
}

void TransferSession::SetRebuildTreeHandler(std::function<void()> handler) {
  m_rebuildTree = std::move(handler);
}

void TransferSession::SetTransferEndHandler(std::function<void(const TransferReport&)> handler) {
  m_transferEnd = std::move(handler);
}

void TransferSession::JoinFinishedWorker() {
  if (m_worker.joinable()) m_worker.join();
}

bool TransferSession::Start(TransferKind kind, const PortName& port, ChannelDatabase* database,
                            TransponderOrder order, UploadPlan plan) {
  if (m_transferring) return false;
  if (kind != TransferKind::Upgrade && !database) return false;
  // Assigning to a std::thread that is still joinable would end the program.
  JoinFinishedWorker();
  m_cancel.Clear();  // a cancel of the last transfer does not reach this one
  m_ended.Clear();
  // Set after the thread began, it could overwrite the false of a worker that had already ended,
  // and the session would stay busy for good.
  m_transferring = true;  // before the worker can ask for it
  m_worker = std::thread(&TransferSession::RunWorker, this, kind, port, database, order, plan);
  return true;
}

TransferResult TransferSession::RunOnPort(TransferKind kind, const PortName& port,
                                          TransponderOrder order, const Procedure& procedure,
                                          TransferOutcome& outcome) {
  // Stands when the port does not open; that step is still reported to the end handler.
  TransferResult result{1, false, text::kPortNotOpened};
  if (std::unique_ptr<cnComm> comm = OpenPort(port, m_reporter, m_cancel, m_timing)) {
    // `outcome` is shared by all steps of a plan, so the buttons turn busy once, not with each
    // reopened port.
    if (!outcome.portOpened && m_buttons) m_buttons(true);
    outcome.portOpened = true;
    LinkPrimitives link(*comm, m_timing);
    TransferContext context{*comm, link, m_reporter, m_rebuildTree, order};
    result = procedure(context);
    // The protocol names the step that failed; a lost line or a cancel is the true cause.
    if (!result.completed && m_cancel.IsRaised()) {
      result.cancelled = true;
      result.failure = text::kCancelled;
    } else if (!result.completed && comm->IsLineLost()) {
      result.lineLost = true;
      result.failure = text::kLineLost;
    } else if (!result.completed && link.SilenceLimitReached()) {
      // Whole seconds, rounded down: a limit of 2500 ms is told as 2.
      result.failure = FormatText(text::kFailedSilence,
                                  static_cast<long long>(m_timing.silenceLimit->count() / 1000));
    }
  }  // the port is closed here, before anything else is told
  if (m_transferEnd) m_transferEnd({port.label, kind, result});
  return result;
}

void TransferSession::RunWorker(TransferKind kind, PortName port, ChannelDatabase* database,
                                TransponderOrder order, UploadPlan plan) {
  UsePreciseTimersOnThisThread();  // the 1 ms pause after each block lasts 1 ms
  TransferOutcome outcome;
  const PortRunner run = [&](TransferKind step, const Procedure& procedure) {
    return RunOnPort(step, port, order, procedure, outcome);
  };
  switch (kind) {
    case TransferKind::Upload: {
      // Start has refused a null database for this kind and for Download.
      UploadPlanResult planned = RunUploadPlan(plan, run, *database, port.label, m_reporter);
      outcome.result = std::move(planned.result);
      outcome.backupPath = std::move(planned.backupPath);
      outcome.verified = planned.verified;
      break;
    }
    case TransferKind::Download:
      outcome.result = run(kind, [database](TransferContext& c) {
        return DownloadDatabase(c, *database);
      });
      break;
    case TransferKind::Upgrade:
      outcome.result = run(kind, [](TransferContext& c) { return UpgradeSoftware(c); });
      break;
  }
  {
    // Outcome and flag change under the mutex that WaitUntilIdle holds while testing the flag, so
    // its wake cannot be missed and the outcome is in place once the session reads as idle.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
    m_transferring = false;
  }
  m_endedCondition.notify_all();
  m_ended.Raise();
  if (!outcome.portOpened) return;  // the buttons were never changed
  // Runs after a failed download as well, and after the flag is cleared, so a handler that asks
  // finds no transfer running.
  if (kind == TransferKind::Download && m_rebuildTree) m_rebuildTree();
  if (m_buttons) m_buttons(false);
}

// The signal stays raised until the next Start clears it, so the later steps of a plan meet it
// too.
void TransferSession::CancelTransfer() { m_cancel.Raise(); }

void TransferSession::WaitUntilIdle() {
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_endedCondition.wait(lock, [this] { return !m_transferring; });
  }
  // The flag falls before the worker's last handlers run; the join waits for those as well.
  JoinFinishedWorker();
}

TransferOutcome TransferSession::LastOutcome() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_outcome;
}

}  // namespace tivane::link
