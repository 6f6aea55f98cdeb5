// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's Reporter: errors and warnings go to stderr after "tivane-cli: ", other
// messages as summaries (silenced by -q); prompts take the answer that goes on.
#pragma once

#include <cstdio>
#include <string>

#include "cli/Console.h"
#include "common/Reporter.h"

namespace tivane::cli {

class CliReporter : public Reporter {
 public:
  explicit CliReporter(const Console& io) : m_io(io) {}

  // Prints the text as one line; Yes/No and Yes/No/Cancel prompts are answered Yes.
  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view) override {}
  void SetProgressRange(int, int, int) override {}
  void SetProgressPos(int) override {}
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }

  // The last error or warning printed, so that a caller does not say it a second time.
  const std::string& LastError() const { return m_lastError; }

 private:
  const Console& m_io;
  std::string m_lastError;
};

}  // namespace tivane::cli
