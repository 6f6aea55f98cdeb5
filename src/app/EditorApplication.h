// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's QApplication: a job that runs out of memory ends with "Memory is not enough!"
// instead of taking the window (and its unsaved edits) down.
#pragma once

#include <QApplication>
#include <functional>

namespace tivane {

class EditorApplication : public QApplication {
 public:
  EditorApplication(int& argc, char** argv);

  // What is shown when an event's work failed to allocate; by default a warning box with
  // "Memory is not enough!".
  void SetOutOfMemoryHandler(std::function<void()> handler) { m_outOfMemory = std::move(handler); }

  // Delivers the event; a std::bad_alloc out of its handling is caught, shown and the event
  // counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void()> m_outOfMemory;
};

}  // namespace tivane
