// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferLog.h"

#include <ctime>

namespace tivane::link {
namespace {

const char* DirectionOf(TransferKind kind) {
  switch (kind) {
    case TransferKind::Upload:
      return "upload";
    case TransferKind::Download:
      return "download";
    case TransferKind::Upgrade:
      break;
  }
  return "upgrade";
}

}  // namespace

// The handler keeps a pointer to this log, so the log must outlive every call of it. The lock is
// needed because reports arrive on the worker while another thread may take them.
std::function<void(const TransferReport&)> TransferLog::Handler() {
  return [this](const TransferReport& report) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(report);
  };
}

std::vector<ServiceRecord> TransferLog::TakeRecords(TransferKind kind,
                                                    const TransferOutcome& outcome,
                                                    const TransferFiles& files,
                                                    const std::string& label,
                                                    int64_t secondsSinceEpoch) {
  std::vector<TransferReport> reports;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The swap empties the list under the lock, so a report is handed out once and the records are
    // built without holding up the handler.
    reports.swap(m_reports);
  }
  std::vector<ServiceRecord> records;
  // Tells the downloads of an upload session apart by their place: download, upload, download
  // become "backup", "upload", "verify". It turns true even when the upload failed.
  bool uploaded = false;
  for (const TransferReport& report : reports) {
    const TransferResult& result = report.result;
    ServiceRecord r;
    r.time = ServiceLogTime(secondsSinceEpoch);
    r.port = report.port;
    r.label = label;
    r.direction = DirectionOf(report.kind);
    // Completion is tested first, so a finished transfer is "ok" whatever its cancel flag says.
    r.result = result.completed ? "ok" : result.cancelled ? "cancelled" : "failed";
    r.reason = result.completed ? std::string() : result.failure;
    r.bytes = static_cast<int64_t>(result.bytes);
    r.sha256 = result.sha256;
    r.hasCounts = result.completed && report.kind != TransferKind::Upgrade;
    r.satellites = result.counts.satellites;
    r.transponders = result.counts.transponders;
    r.tv = result.counts.tv;
    r.radio = result.counts.radio;
    const bool checked = outcome.verified.has_value();
    if (report.kind == TransferKind::Upload) {
      uploaded = true;
      r.file = files.sent;
      // False both when no check ran and when the check found a difference.
      r.verified = checked && *outcome.verified;
    } else if (kind == TransferKind::Upload && !uploaded) {
      // The receiver's own list, read before anything was sent.
      r.direction = "backup";
      r.file = outcome.backupPath;
      // The read itself succeeded, but no backup path came out of it, so the record fails with the
      // session's reason.
      if (result.completed && outcome.backupPath.empty()) {
        r.result = "failed";
        r.reason = outcome.result.failure;
      }
    } else if (kind == TransferKind::Upload) {
      r.direction = "verify";
      r.file = files.sent;
      r.verified = checked && *outcome.verified;
      // A read-back that completed without a positive check becomes "failed" with the session's
      // reason; one that broke off keeps its own result and reason.
      if (result.completed && !r.verified) {
        r.result = "failed";
        r.reason = outcome.result.failure;
      }
    } else {
      r.file = report.kind == TransferKind::Download ? files.received : files.sent;
    }
    records.push_back(std::move(r));
  }
  return records;
}

bool TransferLog::Write(TransferKind kind, const TransferOutcome& outcome,
                        const TransferFiles& files, const std::string& label,
                        const std::string& logPath, std::string* error) {
  bool all = true;
  for (const ServiceRecord& record :
       TakeRecords(kind, outcome, files, label, static_cast<int64_t>(std::time(nullptr)))) {
    // The append stands left of the &&, so an earlier failure does not skip the records that
    // follow.
    all = AppendServiceRecord(logPath, record, error) && all;
  }
  return all;
}

}  // namespace tivane::link
