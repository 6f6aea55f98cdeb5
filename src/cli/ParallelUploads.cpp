// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ParallelUploads.h"

#include "cli/TransferRunner.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "link/LinkTexts.h"
#include "link/TransferSession.h"

namespace tivane::cli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBarWidth = 20;
constexpr int kRedrawMs = 200;  // the progress lines; the end of a session is not waited for

// What one port's transfers show: the latest status and progress, and every message.
class PortReporter : public Reporter {
 public:
  Answer Message(std::string_view text, Icon, Buttons buttons) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages += std::string(text) + "\n";
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
  }
  void Note(std::string_view text) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages += std::string(text) + "\n";
  }
  void SetStatusText(std::string_view text) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = std::string(text);
    ++m_changes;
  }
  void SetProgressRange(int lower, int upper, int) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lower = lower;
    m_upper = upper;
    m_pos = lower;
  }
  void SetProgressPos(int pos) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pos = pos;
  }
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }

  // "status [####....] 42%"
  std::string Line() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_upper <= m_lower) return m_status;
    const double done = std::clamp(static_cast<double>(m_pos - m_lower) / (m_upper - m_lower), 0.0, 1.0);
    const int filled = static_cast<int>(done * kBarWidth);
    return m_status + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
           std::to_string(static_cast<int>(done * 100)) + "%";
  }
  // The status when it changed since the last call, for output that is not a terminal.
  std::optional<std::string> NewStatus() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_changes == m_reported) return std::nullopt;
    m_reported = m_changes;
    return m_status;
  }
  std::string Messages() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }

 private:
  mutable std::mutex m_mutex;
  std::string m_status;
  std::string m_messages;
  int m_lower = 0;
  int m_upper = 0;
  int m_pos = 0;
  int m_changes = 0;
  int m_reported = 0;
};

// One receiver's upload: its session runs the plan on a worker of its own.
struct PortJob {
  PortJob(link::PortName p, const link::LinkTiming& timing)
      : port(std::move(p)), session(reporter, timing) {}
  link::PortName port;
  PortReporter reporter;
  ChannelDatabase database;  // the session's copy, normalised by the upload
  link::TransferSession session;
  link::TransferLog log;
  double seconds = 0;
  bool ended = false;
};

const char* ResultText(const link::TransferOutcome& o) {
  if (o.result.completed) return "ok";
  if (o.result.cancelled) return "cancelled";
  return o.verified == false ? "differs" : "failed";
}

// Every line of `text` under the port's name.
void PrintLines(std::FILE* to, const std::string& port, const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    std::fprintf(to, "%s: %s\n", port.c_str(),
                 text.substr(at, end == std::string::npos ? end : end - at).c_str());
    if (end == std::string::npos) break;
    at = end + 1;
  }
}

using Jobs = std::vector<std::unique_ptr<PortJob>>;

// Starts the plan on every port, each on a copy of the database.
Jobs StartJobs(const ChannelDatabase& database, const std::vector<link::PortName>& ports,
               const link::UploadPlan& plan, const link::LinkTiming& timing) {
  Jobs jobs;
  for (const link::PortName& port : ports) {
    jobs.push_back(std::make_unique<PortJob>(port, timing));
    PortJob& job = *jobs.back();
    job.database = database;
    job.session.SetTransferEndHandler(job.log.Handler());
    job.session.Start(link::TransferKind::Upload, port, &job.database, TransponderOrder::AsListed,
                      plan);
  }
  return jobs;
}

// The progress on standard error: on a terminal one line per port, redrawn in place; otherwise
// each new status once.
class ProgressLines {
 public:
  ProgressLines(const Jobs& jobs, std::FILE* to)
      : m_jobs(jobs), m_to(to), m_terminal(::isatty(fileno(to)) == 1) {}

  void Draw() {
    if (m_terminal) {
      if (m_drawn) std::fprintf(m_to, "\033[%zuA", m_jobs.size());
      for (const auto& job : m_jobs) {
        std::fprintf(m_to, "\r\033[K%s: %s\n", job->port.label.c_str(),
                     job->reporter.Line().c_str());
      }
      m_drawn = true;
    } else {
      for (const auto& job : m_jobs) {
        if (auto status = job->reporter.NewStatus()) {
          std::fprintf(m_to, "%s: %s\n", job->port.label.c_str(), status->c_str());
        }
      }
    }
    std::fflush(m_to);
  }

 private:
  const Jobs& m_jobs;
  std::FILE* m_to;
  bool m_terminal;
  bool m_drawn = false;
};

// Waits until every session has ended, redrawing the progress meanwhile; a signal `stop` takes
// cancels them all. Each session's end is waited for, not polled: the last one ends the wait at
// once. A job's time counts from `start`.
void WaitForAll(Jobs& jobs, StopSignals& stop, Clock::time_point start, ProgressLines& progress) {
  for (;;) {
    std::vector<int> running;
    for (auto& job : jobs) {
      if (!job->ended && !job->session.IsTransferring()) {
        job->ended = true;
        job->seconds = std::chrono::duration<double>(Clock::now() - start).count();
      }
      if (!job->ended) running.push_back(job->session.EndedDescriptor());
    }
    if (running.empty()) break;
    if (stop.WaitFor(running, kRedrawMs) == StopSignals::Woken::Stop) {
      for (auto& job : jobs) job->session.CancelTransfer();
    }
    progress.Draw();
  }
  for (auto& job : jobs) job->session.WaitUntilIdle();
  progress.Draw();
}

// The table of results, one row per port; the exit status they give.
int PrintResults(const Jobs& jobs, std::FILE* to) {
  std::fprintf(to, "%-24s %-10s %8s  %-8s  %s\n", "port", "result", "time", "verified", "reason");
  bool allOk = true;
  bool cancelled = false;
  for (const auto& job : jobs) {
    const link::TransferOutcome o = job->session.LastOutcome();
    allOk = allOk && o.result.completed;
    cancelled = cancelled || o.result.cancelled;
    const char* verified = !o.verified ? "-" : *o.verified ? "yes" : "no";
    const std::string reason = o.result.completed ? "-" : o.portOpened ? o.result.failure
                                                                       : link::text::kPortNotOpened;
    std::fprintf(to, "%-24s %-10s %7.1fs  %-8s  %s\n", job->port.label.c_str(), ResultText(o),
                 job->seconds, verified, reason.c_str());
  }
  std::fflush(to);
  if (cancelled) return kExitInterrupted;
  return allOk ? 0 : 1;
}

}  // namespace

int UploadToReceivers(const ChannelDatabase& database, const std::vector<link::PortName>& ports,
                      const link::UploadPlan& plan, const link::LinkTiming& timing,
                      const ServiceLogEntry& logEntry, Console& io) {
  // As for one transfer: the signals are taken by this thread alone (before the workers start,
  // which inherit its mask) and become cancels.
  StopSignals stop;
  const auto start = Clock::now();
  Jobs jobs = StartJobs(database, ports, plan, timing);
  ProgressLines progress(jobs, io.err);
  WaitForAll(jobs, stop, start, progress);
  for (auto& job : jobs) {
    WriteServiceLog(job->log, link::TransferKind::Upload, job->session.LastOutcome(), logEntry, io);
  }
  for (const auto& job : jobs) PrintLines(io.err, job->port.label, job->reporter.Messages());
  return PrintResults(jobs, io.out);
}

}  // namespace tivane::cli
