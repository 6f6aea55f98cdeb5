// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PasswordDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/DialogFields.h"
#include "dialogs/DialogTexts.h"
#include "export/MakeDefaultPassword.h"
#include "ui/Translation.h"

namespace tivane {
namespace {

// Asks for a password of at most eight characters and allows one attempt: accept() checks the
// entry, then either accepts the dialog or shows an error and rejects it, so the caller needs only
// the dialog's result.
constexpr int kPasswordCharacters = 8;

}  // namespace

PasswordDialog::PasswordDialog(Reporter& reporter, QWidget* parent)
    : QDialog(parent),
      m_reporter(reporter),
      m_password(MakeEdit(this, "password", EditKind::Text, {kPasswordCharacters, 'X'})) {
  setWindowTitle(Tr(dialog_texts::kPasswordTitle));
  m_password->setEchoMode(QLineEdit::Password);
  m_password->setMaxLength(kPasswordCharacters);
  auto* ok = new QPushButton(Tr(dialog_texts::kOk), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &PasswordDialog::accept);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_password);
  layout->addWidget(ok);
}

void PasswordDialog::accept() {
  if (IsMakeDefaultPassword(Latin1Bytes(m_password->text()))) {
    // Qualified on purpose: a plain accept() would call this override again without end.
    QDialog::accept();
    return;
  }
  // Shown while the dialog is still open; reject() follows once the message returns.
  m_reporter.Message(dialog_texts::kPasswordError, Icon::None, Buttons::Ok);
  reject();
}

}  // namespace tivane
