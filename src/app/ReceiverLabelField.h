// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver label in the Transfer menu: names the receiver on the transfers' port; the
// service log's record of every transfer carries it, and it is remembered per port.
#pragma once

#include <QWidget>

class QLineEdit;

namespace tivane {

class ReceiverLabelField : public QWidget {
  Q_OBJECT

 public:
  explicit ReceiverLabelField(QWidget* parent);

  QLineEdit* Field() const { return m_field; }
  // Shows the label of the port now chosen, without telling it as an edit.
  void ShowLabel(const QString& label);

 signals:
  // The person changed the label.
  void LabelEdited(const QString& label);

 private:
  QLineEdit* m_field;
};

}  // namespace tivane
