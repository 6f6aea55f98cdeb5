// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ParallelUploads.h"

#include "cli/TransferRunner.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tivane::cli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBarWidth = 20;

// What one port's transfers show: the latest status and progress, and every message.
class PortReporter : public Reporter {
 public:
  Answer Message(std::string_view text, Icon, Buttons buttons) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages += std::string(text) + "\n";
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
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

struct PortJob {
  link::PortName port;
  PortReporter reporter;
  std::mutex mutex;
  link::TransferSession* session = nullptr;  // the transfer running now, for a cancel
  UploadOutcome outcome;
  std::string notes;  // what the steps said
  double seconds = 0;
  std::atomic<bool> done{false};
};

void RunJob(PortJob& job, const ChannelDatabase& database, const UploadPlan& plan,
            const std::atomic<bool>& cancelled) {
  const auto start = Clock::now();
  const TransferStep step = [&](link::TransferKind kind, ChannelDatabase* db) {
    link::TransferSession session(job.reporter);
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      if (cancelled) return kExitInterrupted;
      job.session = &session;
      session.Start(kind, job.port, db);
    }
    session.WaitUntilIdle();
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      job.session = nullptr;
    }
    if (cancelled) return kExitInterrupted;
    const link::TransferOutcome outcome = session.LastOutcome();
    return outcome.portOpened && outcome.result.completed ? 0 : 1;
  };
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* notes = open_memstream(&buffer, &size);
  job.outcome = UploadToReceiver(database, plan, job.port.label, step, notes ? notes : stderr);
  if (notes) {
    std::fclose(notes);
    job.notes.assign(buffer, size);
    std::free(buffer);
  }
  job.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  job.done = true;
}

const char* ResultText(const UploadOutcome& o) {
  if (o.status == 0) return "ok";
  if (o.status == kExitInterrupted) return "cancelled";
  return o.failure == "read-back" && o.checked ? "differs" : "failed";
}

}  // namespace

int UploadToReceivers(const ChannelDatabase& database, const std::vector<link::PortName>& ports,
                      const UploadPlan& plan, Console& io) {
  // As for one transfer: the signals are taken by this thread alone and become cancels.
  StopSignals stop;

  std::vector<std::unique_ptr<PortJob>> jobs;
  std::atomic<bool> cancelled{false};
  std::vector<std::thread> threads;
  for (const link::PortName& port : ports) {
    jobs.push_back(std::make_unique<PortJob>());
    jobs.back()->port = port;
  }
  for (auto& job : jobs) {
    threads.emplace_back(RunJob, std::ref(*job), std::cref(database), std::cref(plan),
                         std::cref(cancelled));
  }

  const bool terminal = ::isatty(fileno(io.err)) == 1;
  bool drawn = false;
  const auto draw = [&] {
    if (terminal) {
      if (drawn) std::fprintf(io.err, "\033[%zuA", jobs.size());
      for (const auto& job : jobs) {
        std::fprintf(io.err, "\r\033[K%s: %s\n", job->port.label.c_str(), job->reporter.Line().c_str());
      }
      drawn = true;
    } else {
      for (const auto& job : jobs) {
        if (auto status = job->reporter.NewStatus()) {
          std::fprintf(io.err, "%s: %s\n", job->port.label.c_str(), status->c_str());
        }
      }
    }
    std::fflush(io.err);
  };
  const auto allDone = [&] {
    return std::all_of(jobs.begin(), jobs.end(), [](const auto& j) { return j->done.load(); });
  };
  while (!allDone()) {
    if (stop.Wait(200)) {
      cancelled = true;
      for (auto& job : jobs) {
        std::lock_guard<std::mutex> lock(job->mutex);
        if (job->session) job->session->CancelTransfer();
      }
    }
    draw();
  }
  for (std::thread& t : threads) t.join();
  draw();

  for (const auto& job : jobs) {
    for (const std::string& text : {job->reporter.Messages(), job->notes}) {
      size_t at = 0;
      while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        // The steps' notes name their port already.
        if (line.rfind(job->port.label + ":", 0) == 0) {
          std::fprintf(io.err, "%s\n", line.c_str());
        } else {
          std::fprintf(io.err, "%s: %s\n", job->port.label.c_str(), line.c_str());
        }
        if (end == std::string::npos) break;
        at = end + 1;
      }
    }
  }
  std::fprintf(io.out, "%-24s %-10s %8s  %s\n", "port", "result", "time", "verified");
  bool allOk = true;
  for (const auto& job : jobs) {
    const UploadOutcome& o = job->outcome;
    allOk = allOk && o.status == 0;
    const char* verified = !plan.verify ? "-" : o.checked ? (o.verified ? "yes" : "no") : "-";
    std::fprintf(io.out, "%-24s %-10s %7.1fs  %s\n", job->port.label.c_str(), ResultText(o),
                 job->seconds, verified);
  }
  std::fflush(io.out);
  if (cancelled) return kExitInterrupted;
  return allOk ? 0 : 1;
}

}  // namespace tivane::cli
