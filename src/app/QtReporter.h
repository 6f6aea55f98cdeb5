// The Reporter of the window: message boxes, file dialogs and the status-bar progress pane. It
// runs on the GUI thread; a worker reaches it through a GuiThreadReporter.
#pragma once

#include "common/Reporter.h"

class QWidget;

namespace tivane {

class CProgressBar;

class QtReporter : public Reporter {
 public:
  QtReporter(QWidget* window, CProgressBar* progress);

  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view text) override;
  void SetProgressRange(int lower, int upper, int step) override;
  void SetProgressPos(int pos) override;
  void RepaintNow() override;
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) override;

 private:
  QWidget* m_window;
  CProgressBar* m_progress;
};

}  // namespace tivane
