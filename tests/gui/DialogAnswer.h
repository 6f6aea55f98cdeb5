// SPDX-License-Identifier: GPL-3.0-or-later
// Answering an edit dialog that a command opens modally: the action runs once the dialog is up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace tivane::testing {

// Watches for a modal `Dialog` and runs `act` on it once (which must close it). Destroying the
// watch stops watching; `Opened()` tells whether a dialog came.
template <typename Dialog>
class DialogAnswer {
 public:
  explicit DialogAnswer(std::function<void(Dialog&)> act) : m_act(std::move(act)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      m_timer.stop();
      m_opened = true;
      m_act(*dialog);
      if (dialog->isVisible()) dialog->reject();  // never leave a test waiting on a dialog
    });
    m_timer.start();
  }
  bool Opened() const { return m_opened; }

 private:
  std::function<void(Dialog&)> m_act;
  QTimer m_timer;
  bool m_opened = false;
};

}  // namespace tivane::testing
