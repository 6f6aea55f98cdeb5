// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuiThreadReporter.h"

#include <QThread>

#include <string>

namespace tivane {

// Carries calls over to the thread that owns a QObject, and builds on that a reporter whose
// methods each wrap one call to the target. Methods with a result wait and let the call write into
// a local variable; the others return at once, so their calls must own whatever they use.
void CallOnThreadOf(QObject* context, std::function<void()> call, bool wait) {
  // Besides saving a detour, this avoids a deadlock: a blocking queued call to the caller's own
  // thread would wait for itself.
  if (QThread::currentThread() == context->thread()) {
    call();
    return;
  }
  QMetaObject::invokeMethod(context, std::move(call),
                            wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

GuiThreadReporter::GuiThreadReporter(Reporter& target) : m_target(target) {}

void GuiThreadReporter::Call(std::function<void()> call, bool wait) {
  CallOnThreadOf(&m_context, std::move(call), wait);
}

Answer GuiThreadReporter::Message(std::string_view text, Icon icon, Buttons buttons) {
  Answer answer = Answer::Cancel;
  // Capturing by reference is sound only because the call waits: the locals and the viewed text
  // outlive it.
  Call([&] { answer = m_target.Message(text, icon, buttons); }, true);
  return answer;
}

void GuiThreadReporter::SetStatusText(std::string_view text) {
  // The text is copied since the queued call may run after the caller's buffer is gone.
  Call([this, copy = std::string(text)] { m_target.SetStatusText(copy); }, false);
}

void GuiThreadReporter::SetProgressRange(int lower, int upper, int step) {
  Call([this, lower, upper, step] { m_target.SetProgressRange(lower, upper, step); }, false);
}

void GuiThreadReporter::SetProgressPos(int pos) {
  Call([this, pos] { m_target.SetProgressPos(pos); }, false);
}

void GuiThreadReporter::RepaintNow() {
  // A worker's changes reach the window through the GUI thread's event loop, which can paint
  // them as it goes: a forced paint there would only run the loop inside itself.
  if (QThread::currentThread() == m_context.thread()) return m_target.RepaintNow();
  Call([this] { m_target.RepaintSoon(); }, false);
}

std::optional<std::vector<std::string>> GuiThreadReporter::ChooseOpenFiles(
    const FileDialogSpec& spec) {
  std::optional<std::vector<std::string>> chosen;
  Call([&] { chosen = m_target.ChooseOpenFiles(spec); }, true);
  return chosen;
}

std::optional<std::string> GuiThreadReporter::ChooseSaveFile(const FileDialogSpec& spec) {
  std::optional<std::string> chosen;
  Call([&] { chosen = m_target.ChooseSaveFile(spec); }, true);
  return chosen;
}

}  // namespace tivane
