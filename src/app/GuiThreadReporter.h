// SPDX-License-Identifier: GPL-3.0-or-later
// A Reporter for a worker thread: every call is carried out by the window's Reporter on the GUI
// thread, so that the worker never touches a widget.
//
// Calls that return an answer (Message and the file dialogs) block the worker until the GUI thread
// has carried them out; status, progress and repaint are queued (a worker's RepaintNow becomes
// the target's RepaintSoon). All calls run in the order the
// worker made them. Called on the GUI thread itself, every call goes straight to the target.
// Construct it on the GUI thread; destroy it only after the worker has stopped calling it.
#pragma once

#include <functional>

#include <QObject>

#include "common/Reporter.h"

namespace tivane {

// Runs `call` on the thread of `context`: at once when that is the calling thread, otherwise
// queued, waiting for it to finish when `wait` is true.
void CallOnThreadOf(QObject* context, std::function<void()> call, bool wait);

class GuiThreadReporter : public Reporter {
 public:
  explicit GuiThreadReporter(Reporter& target);

  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view text) override;
  void SetProgressRange(int lower, int upper, int step) override;
  void SetProgressPos(int pos) override;
  void RepaintNow() override;
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) override;

  // Runs `call` on the GUI thread in order with the reporter's calls; waits when `wait` is true.
  void Call(std::function<void()> call, bool wait);

 private:
  Reporter& m_target;
  QObject m_context;  // lives on the GUI thread; queued calls still pending die with it
};

}  // namespace tivane
