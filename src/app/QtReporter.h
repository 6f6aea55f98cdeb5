// The Reporter of the window: message boxes, file dialogs and the status-bar progress pane.
// Calls from a worker thread are carried out on the window's thread, which they wait for.
#pragma once

#include <QObject>
#include <functional>

#include "common/Reporter.h"

class QWidget;

namespace tivane {

class CProgressBar;

class QtReporter : public QObject, public Reporter {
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
  // Runs `work` on the window's thread, now when already there.
  void OnGuiThread(const std::function<void()>& work);

  QWidget* m_window;
  CProgressBar* m_progress;
};

}  // namespace tivane
