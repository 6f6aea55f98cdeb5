// SPDX-License-Identifier: GPL-3.0-or-later
// The find-as-you-type bar above a list: a text box and how many rows it leaves ("n of m").
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace tivane {

class FilterBar : public QWidget {
  Q_OBJECT

 public:
  explicit FilterBar(QWidget* parent = nullptr);

  // Shows the bar and puts the cursor into its text, all of it selected.
  void Open();
  // Empties the text and hides the bar (as Escape in the text does).
  void Close();
  QString Text() const;
  QLineEdit* Edit() const { return m_edit; }
  // "n of m" beside the text; empty text clears it.
  void ShowCount(int shown, int all);

 signals:
  void TextChanged(const QString& text);
  // Escape was pressed in the text, or Close called.
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_edit;
  QLabel* m_count;
};

}  // namespace tivane
