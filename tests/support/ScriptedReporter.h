// SPDX-License-Identifier: GPL-3.0-or-later
// A Reporter for tests: records every message, status text and progress call, and answers
// prompts and file dialogs from scripts given in advance.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "common/Reporter.h"

namespace tivane::testing {

struct RecordedMessage {
  std::string text;
  Icon icon;
  Buttons buttons;
};

class ScriptedReporter : public Reporter {
 public:
  // Answers given to the next prompts in order; once used up, Ok / No is answered.
  void QueueAnswer(Answer answer);
  // Files given to the next file dialogs (open or save) in order; an empty script entry means
  // "cancelled".
  void QueueFiles(std::vector<std::string> files);

  // Forgets everything recorded so far and what is left of the scripts.
  void Clear();

  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view text) override;
  void SetProgressRange(int lower, int upper, int step) override;
  void SetProgressPos(int pos) override;
  void RepaintNow() override {}
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override;
  // Answered from the same script as the open dialogs: the first file of the next entry.
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) override;

  std::vector<RecordedMessage> Messages() const;
  std::vector<std::string> MessageTexts() const;
  std::vector<std::string> StatusTexts() const;
  std::vector<FileDialogSpec> FileDialogs() const;
  int LastProgressPos() const;
  // Every position set, in order.
  std::vector<int> ProgressPositions() const;
  int ProgressUpper() const;

 private:
  mutable std::mutex m_mutex;
  std::deque<Answer> m_answers;
  std::deque<std::vector<std::string>> m_files;
  std::vector<RecordedMessage> m_messages;
  std::vector<std::string> m_statusTexts;
  std::vector<FileDialogSpec> m_fileDialogs;
  int m_progressPos = 0;
  std::vector<int> m_progressPositions;
  int m_progressUpper = 0;
};

}  // namespace tivane::testing
