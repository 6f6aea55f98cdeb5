// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedReporter.h"

namespace tivane::testing {

// Serves prompts and file dialogs from two queues filled in advance and logs the calls it
// receives. One mutex guards the queues and the logs, so the code under test may report from
// another thread while the test looks on. The getters return copies made under the lock, which
// stay valid while further calls are recorded.
void ScriptedReporter::QueueAnswer(Answer answer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_answers.push_back(answer);
}

void ScriptedReporter::QueueFiles(std::vector<std::string> files) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_files.push_back(std::move(files));
}

void ScriptedReporter::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_answers.clear();
  m_files.clear();
  m_messages.clear();
  m_statusTexts.clear();
  m_fileDialogs.clear();
  m_progressPos = 0;
  m_progressPositions.clear();
  m_progressUpper = 0;
}

Answer ScriptedReporter::Message(std::string_view text, Icon icon, Buttons buttons) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Logged before an answer is chosen, so a prompt that finds the script used up is still
  // recorded.
  m_messages.push_back({std::string(text), icon, buttons});
  // A plain notice takes nothing from the script. With one answer queued, a notice followed by two
  // questions gets Ok, the queued answer and then No.
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (m_answers.empty()) return Answer::No;
  const Answer answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

void ScriptedReporter::SetStatusText(std::string_view text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_statusTexts.emplace_back(text);
}

// Only the upper bound is kept; the position stays as it was.
void ScriptedReporter::SetProgressRange(int, int upper, int) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_progressUpper = upper;
}

void ScriptedReporter::SetProgressPos(int pos) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_progressPos = pos;
  // Repeated and falling positions are kept as well, so a test can check the whole course of the
  // progress.
  m_progressPositions.push_back(pos);
}

std::optional<std::vector<std::string>> ScriptedReporter::ChooseOpenFiles(
    const FileDialogSpec& spec) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_fileDialogs.push_back(spec);
  // An exhausted script and an empty entry both mean "cancelled", but only the entry is used up.
  // The script {}, {"a"} cancels the first dialog, answers "a" to the second and cancels the
  // third.
  if (m_files.empty() || m_files.front().empty()) {
    if (!m_files.empty()) m_files.pop_front();
    return std::nullopt;
  }
  std::vector<std::string> files = std::move(m_files.front());
  m_files.pop_front();
  return files;
}

std::optional<std::string> ScriptedReporter::ChooseSaveFile(const FileDialogSpec& spec) {
  // Takes no lock here, because ChooseOpenFiles locks the same non-recursive mutex. The request is
  // logged there too, among the open dialogs.
  const std::optional<std::vector<std::string>> files = ChooseOpenFiles(spec);
  if (!files) return std::nullopt;
  // front() is valid because ChooseOpenFiles turns an empty entry into nullopt.
  return files->front();
}

std::vector<RecordedMessage> ScriptedReporter::Messages() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages;
}

std::vector<std::string> ScriptedReporter::MessageTexts() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> texts;
  // Reads m_messages directly, since calling Messages() would lock the mutex a second time.
  for (const RecordedMessage& m : m_messages) texts.push_back(m.text);
  return texts;
}

std::vector<std::string> ScriptedReporter::StatusTexts() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_statusTexts;
}

std::vector<FileDialogSpec> ScriptedReporter::FileDialogs() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_fileDialogs;
}

std::vector<int> ScriptedReporter::ProgressPositions() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_progressPositions;
}

int ScriptedReporter::LastProgressPos() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_progressPos;
}

int ScriptedReporter::ProgressUpper() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_progressUpper;
}

}  // namespace tivane::testing
