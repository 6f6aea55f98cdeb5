// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimLog.h"

#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tivane::sim {

namespace {

constexpr size_t kMostQueuedLines = 4096;

// Callers append under the mutex, while one detached thread takes the whole queue at once and
// writes it with the mutex released, so a stalled stderr blocks only that thread and not the
// callers of Add.
class LogQueue {
 public:
  static LogQueue& Instance() {
    static LogQueue* queue = new LogQueue;  // never destroyed: its thread may still write
    return *queue;
  }

  void Add(std::string line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A full queue keeps its older lines and refuses the new one, which is only counted.
    if (m_lines.size() >= kMostQueuedLines) {
      ++m_dropped;
      return;
    }
    m_lines.push_back(std::move(line));
    m_changed.notify_all();
  }

  void Flush(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The queue is empty as soon as the writer swaps it out, before a line is printed, so
    // m_writing must be false too. When the limit passes first, lines may remain unwritten.
    m_changed.wait_for(lock, limit, [this] { return m_lines.empty() && !m_writing; });
  }

 private:
  LogQueue() { std::thread(&LogQueue::WriteLines, this).detach(); }

  void WriteLines() {
    for (;;) {
      std::deque<std::string> lines;
      size_t dropped = 0;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Reached again only after the previous batch was flushed, so this is where a waiting
        // Flush learns that the batch is out.
        m_writing = false;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_lines.empty() || m_dropped > 0; });
        lines.swap(m_lines);
        std::swap(dropped, m_dropped);
        m_writing = true;
      }
      for (const std::string& line : lines) std::fputs(line.c_str(), stderr);
      if (dropped) std::fprintf(stderr, "(%zu log lines dropped: nobody read them)\n", dropped);
      std::fflush(stderr);
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::string> m_lines;
  size_t m_dropped = 0;
  bool m_writing = false;
};

}  // namespace

void Log(const char* format, ...) {
  // Set by the first call, so stamps count from the first logged line.
  static const auto start = std::chrono::steady_clock::now();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%11.6f] ", seconds);
  va_list args;
  va_start(args, format);
  // Measuring the length uses up one argument list, and the real formatting below needs an unread
  // one.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line(stamp);
  if (length > 0) {
    // One byte more than the text, for the terminating null that vsnprintf writes; the resize cuts
    // it off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    line += text;
  }
  va_end(args);
  line += '\n';
  LogQueue::Instance().Add(std::move(line));
}

void FlushLog(std::chrono::milliseconds limit) { LogQueue::Instance().Flush(limit); }

}  // namespace tivane::sim
