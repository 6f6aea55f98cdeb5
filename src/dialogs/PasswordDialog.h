// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 180 "Password please": one masked attempt at the Make Default password.
#pragma once

#include <QDialog>

#include "common/Reporter.h"

class QLineEdit;

namespace tivane {

class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordDialog(Reporter& reporter, QWidget* parent = nullptr);

  QLineEdit* PasswordEdit() const { return m_password; }

  // Ends with OK when the entry is the password; otherwise says "Password Error!" and ends with
  // Cancel. Closing the window or Escape ends with Cancel and says nothing.
  void accept() override;

 private:
  Reporter& m_reporter;
  QLineEdit* m_password;
};

}  // namespace tivane
