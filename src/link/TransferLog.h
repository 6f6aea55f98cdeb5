// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers of one session, gathered as they end and written to the service log once the
// session is over: each step of a plan is one record.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "files/ServiceLog.h"
#include "link/TransferSession.h"

namespace tivane::link {

// The files a session's transfers moved.
struct TransferFiles {
  std::string sent;      // the file an upload or an upgrade sent (for the window: its file)
  std::string received;  // the file a download was written to; may be empty
};

class TransferLog {
 public:
  // What to give TransferSession::SetTransferEndHandler; it runs on the session's worker.
  std::function<void(const TransferReport&)> Handler();

  // The records of the transfers gathered since the last call, which are then forgotten: a
  // session of `kind` that ended as `outcome`, at `secondsSinceEpoch`.
  std::vector<ServiceRecord> TakeRecords(TransferKind kind, const TransferOutcome& outcome,
                                         const TransferFiles& files, const std::string& label,
                                         int64_t secondsSinceEpoch);

  // TakeRecords, each appended to the log at `logPath`; false, with the reason in `error`,
  // when one could not be written (the others are still tried).
  bool Write(TransferKind kind, const TransferOutcome& outcome, const TransferFiles& files,
             const std::string& label, const std::string& logPath, std::string* error);

 private:
  std::mutex m_mutex;
  std::vector<TransferReport> m_reports;
};

}  // namespace tivane::link
