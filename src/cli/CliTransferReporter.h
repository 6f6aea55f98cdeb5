// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a transfer on the terminal: a progress bar on the message stream while it is a
// terminal, otherwise each status text as a line; the transfer's messages go to the message
// stream as they are.
#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "cli/Console.h"
#include "common/Reporter.h"

namespace tivane::cli {

class CliTransferReporter : public Reporter {
 public:
  // `unit` names what the progress counts ("blocks" or "bytes"); `bytesPerUnit` turns it into
  // bytes for the rate; `softwareFile` is the answer to the file dialog.
  CliTransferReporter(Console& io, std::string unit, int bytesPerUnit, std::string softwareFile);
  ~CliTransferReporter() override;

  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view text) override;
  void Note(std::string_view text) override;
  void SetProgressRange(int lower, int upper, int step) override;
  void SetProgressPos(int pos) override;
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override;
  // A transfer never asks for a file to save to.
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }

 private:
  // Ends a drawn bar and prints `text` on a line of its own.
  void PrintLine(std::string_view text);
  void DrawBar();
  void EndBar();

  Console& m_io;
  const bool m_terminal;
  const std::string m_unit;
  const int m_bytesPerUnit;
  const std::string m_softwareFile;
  std::mutex m_mutex;
  std::string m_status;
  int m_lower = 0;
  int m_upper = 0;
  int m_pos = 0;
  bool m_barShown = false;
  std::chrono::steady_clock::time_point m_rangeStart;
  std::chrono::steady_clock::time_point m_lastDraw;
};

}  // namespace tivane::cli
