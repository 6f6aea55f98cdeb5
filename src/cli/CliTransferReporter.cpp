// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliTransferReporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tivane::cli {

namespace {
// Draws a transfer's progress and prints its messages on the error stream. The setters store
// status, range and position under one mutex and then draw; PrintLine ends a drawn bar first, so
// that a message gets its own line. DrawBar and EndBar take no lock themselves: their callers
// already hold the mutex, which is not recursive. m_barShown tells whether a bar's line is still
// open, and the destructor closes such a line.
constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}  // namespace

CliTransferReporter::CliTransferReporter(Console& io, std::string unit, int bytesPerUnit,
                                         std::string softwareFile)
    : m_io(io),
      m_terminal(::isatty(fileno(io.err)) == 1),
      m_unit(std::move(unit)),
      m_bytesPerUnit(bytesPerUnit),
      m_softwareFile(std::move(softwareFile)) {}

CliTransferReporter::~CliTransferReporter() {
  std::lock_guard<std::mutex> lock(m_mutex);
  EndBar();
}

void CliTransferReporter::EndBar() {
  if (!m_barShown) return;
  std::fputc('\n', m_io.err);
  m_barShown = false;
}

void CliTransferReporter::PrintLine(std::string_view text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  EndBar();
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(m_io.err, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(m_io.err);
}

Answer CliTransferReporter::Message(std::string_view text, Icon, Buttons buttons) {
  PrintLine(text);
  return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

void CliTransferReporter::Note(std::string_view text) { PrintLine(text); }

void CliTransferReporter::SetStatusText(std::string_view text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_status = std::string(text);
  if (m_io.quiet) return;  // -q: no progress; the failure is told by the command
  if (m_terminal) {
    DrawBar();
  } else {
    std::fprintf(m_io.err, "%s\n", m_status.c_str());
  }
}

void CliTransferReporter::SetProgressRange(int lower, int upper, int) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lower = lower;
  m_upper = upper;
  m_pos = lower;
  // The rate is an average since this moment, so each new range starts it afresh.
  m_rangeStart = std::chrono::steady_clock::now();
  if (m_terminal) DrawBar();
}

void CliTransferReporter::SetProgressPos(int pos) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pos = pos;
  const auto now = std::chrono::steady_clock::now();
  // Draws at most about ten times a second, except that reaching the upper end draws at once, so
  // the bar does not stay short of 100%.
  if (m_terminal && (now - m_lastDraw >= kRedrawInterval || pos >= m_upper)) DrawBar();
}

void CliTransferReporter::DrawBar() {
  if (m_io.quiet) return;
  m_lastDraw = std::chrono::steady_clock::now();
  // An empty range, as before the first SetProgressRange, shows the status alone; this also keeps
  // the division below from dividing by zero.
  if (m_upper <= m_lower) {
    std::fprintf(m_io.err, "\r\033[K%s", m_status.c_str());
  } else {
    // The clamp keeps both string lengths below from going negative. With a range of 0 to 200 and
    // position 50, done is 0.25, which fills 7 of 30 cells and prints 25%.
    const double done =
        std::clamp(static_cast<double>(m_pos - m_lower) / (m_upper - m_lower), 0.0, 1.0);
    const int filled = static_cast<int>(done * kBarWidth);
    const double seconds = std::chrono::duration<double>(m_lastDraw - m_rangeStart).count();
    // 50 units of 512 bytes in 2 seconds make 12800 bytes per second, printed as 12.8 kB/s.
    const double rate =
        seconds > 0 ? (m_pos - m_lower) * static_cast<double>(m_bytesPerUnit) / seconds : 0;
    std::fprintf(m_io.err, "\r\033[K%s [%s%s] %3d%% %d/%d %s %.1f kB/s", m_status.c_str(),
                 std::string(filled, '#').c_str(), std::string(kBarWidth - filled, '.').c_str(),
                 static_cast<int>(done * 100), m_pos, m_upper, m_unit.c_str(), rate / 1000.0);
  }
  std::fflush(m_io.err);
  m_barShown = true;
}

std::optional<std::vector<std::string>> CliTransferReporter::ChooseOpenFiles(
    const FileDialogSpec&) {
  // Without a file the dialog counts as cancelled.
  if (m_softwareFile.empty()) return std::nullopt;
  return std::vector<std::string>{m_softwareFile};
}

}  // namespace tivane::cli
