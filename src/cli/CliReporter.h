// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's Reporter: messages go to stderr, prompts take the answer that goes on.
#pragma once

#include <cstdio>

#include "common/Reporter.h"

namespace tivane::cli {

class CliReporter : public Reporter {
 public:
  explicit CliReporter(std::FILE* err) : m_err(err) {}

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

 private:
  std::FILE* m_err;
};

}  // namespace tivane::cli
