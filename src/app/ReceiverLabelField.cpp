// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReceiverLabelField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tivane {

// Builds a captioned line edit in a row and passes on the person's typing as LabelEdited;
// ShowLabel fills the field from the program's side without that signal.
ReceiverLabelField::ReceiverLabelField(QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit(this)) {
  m_field->setObjectName(QStringLiteral("receiverLabel"));
  m_field->setPlaceholderText(tr("for the service log"));
  m_field->setToolTip(tr("The receiver on this port, as the service log names its transfers"));
  m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
  auto* caption = new QLabel(tr("Receiver:"), this);
  caption->setBuddy(m_field);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(fontMetrics().averageCharWidth() * 3, 2, 4, 2);
  layout->addWidget(caption);
  layout->addWidget(m_field, 1);
  connect(m_field, &QLineEdit::textEdited, this, &ReceiverLabelField::LabelEdited);
}

void ReceiverLabelField::ShowLabel(const QString& label) {
  // LabelEdited hangs on textEdited, which setText does not emit; the blocker also keeps
  // textChanged from whoever connected to the line edit through Field().
  const QSignalBlocker quiet(m_field);
  m_field->setText(label);
}

}  // namespace tivane
