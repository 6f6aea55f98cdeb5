// SPDX-License-Identifier: GPL-3.0-or-later
// The Reporter of the window: message boxes, file dialogs and the status-bar progress pane. It
// runs on the GUI thread; a worker reaches it through a GuiThreadReporter.
#pragma once

#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "common/Reporter.h"

class QWidget;

namespace tivane {

class CProgressBar;

class QtReporter : public Reporter {
 public:
  // Milliseconds on a steady clock; tests pass their own.
  using Clock = std::function<int64_t()>;
  // Progress moves are shown at most once per this many milliseconds.
  static constexpr int64_t kRepaintIntervalMs = 16;

  QtReporter(QWidget* window, CProgressBar* progress, Clock clock = {});
  ~QtReporter() override;
  QtReporter(const QtReporter&) = delete;
  QtReporter& operator=(const QtReporter&) = delete;

  Answer Message(std::string_view text, Icon icon, Buttons buttons) override;
  void SetStatusText(std::string_view text) override;
  void SetProgressRange(int lower, int upper, int step) override;
  // The bar moves with the next repaint, at the latest once the repaint interval is over, so
  // the last position always shows.
  void SetProgressPos(int pos) override;
  // Paints the progress pane and handles pending events, unless only the position changed since
  // the last repaint within the interval: a long job asks for thousands of them.
  void RepaintNow() override;
  // The same, with the pane painted by the event loop (a worker's job).
  void RepaintSoon() override;
  std::optional<std::vector<std::string>> ChooseOpenFiles(const FileDialogSpec& spec) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) override;

 private:
  bool WithinInterval() const;
  // Now: painted at once, with pending events handled (a job on the GUI thread keeps the loop
  // from running). Later: by the event loop.
  enum class Paint { Now, Later };
  void Throttled(Paint paint);
  void MoveBar();
  void Repaint(Paint paint);
  void ShowWhatWaited();

  QWidget* m_window;
  CProgressBar* m_progress;
  Clock m_clock;
  QPointer<QTimer> m_late;  // shows what waited once the interval is over (gone with the pane)
  std::optional<int> m_pendingPos;  // a position not shown yet
  bool m_repaintPending = false;
  bool m_onlyPosChanged = false;  // since the last repaint, only the position changed
  std::optional<int64_t> m_lastRepaint;
};

}  // namespace tivane
