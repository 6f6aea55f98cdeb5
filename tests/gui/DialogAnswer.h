// SPDX-License-Identifier: GPL-3.0-or-later
// Answering a dialog that a command opens through the window: the window's opener hands it to
// the test, which acts on it instead of the person.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>

#include "app/MainDialog.h"

namespace tivane::testing {

// While it lives, the first `Dialog` the window opens is shown modally and handed to `act`
// (which should close it; one left open is rejected). Other dialogs go to the opener there was
// before. `Opened()` tells whether a dialog came.
template <typename Dialog>
class DialogAnswer {
 public:
  DialogAnswer(MainDialog& window, std::function<void(Dialog&)> act)
      : m_window(window), m_act(std::move(act)), m_before(window.Opener()) {
    window.SetOpener([this](QDialog& opened) {
      auto* dialog = qobject_cast<Dialog*>(&opened);
      if (!dialog || m_opened) return m_before(opened);
      m_opened = true;
      dialog->setModal(true);
      dialog->show();
      m_act(*dialog);
      if (dialog->isVisible()) dialog->reject();
      return dialog->result();
    });
  }
  ~DialogAnswer() { m_window.SetOpener(m_before); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool Opened() const { return m_opened; }

 private:
  MainDialog& m_window;
  std::function<void(Dialog&)> m_act;
  MainDialog::DialogOpener m_before;
  bool m_opened = false;
};

}  // namespace tivane::testing
