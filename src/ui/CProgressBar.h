// SPDX-License-Identifier: GPL-3.0-or-later
// A status-bar pane that shows a short message with a progress bar filling the space after it.
#pragma once

#include <QString>
#include <QWidget>

class QProgressBar;

namespace tivane {

class CProgressBar : public QWidget {
 public:
  // The bar takes `sizePercent` of the pane width right of the message; its range is 0..maximum.
  CProgressBar(QWidget* parent, int sizePercent, int maximum, bool smooth);

  void SetStatusText(const QString& message);
  QString Message() const { return m_message; }
  void SetProgressRange(int lower, int upper, int step);
  // Shows the bar and moves it to `pos`.
  void SetProgressPos(int pos);
  // Shows the bar and sets the step of a later advance.
  void SetProgressStep(int step);

  QProgressBar* Bar() const { return m_bar; }
  int Step() const { return m_step; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBar();

  QProgressBar* m_bar;
  QString m_message;
  int m_sizePercent;
  int m_step = 1;
};

}  // namespace tivane
