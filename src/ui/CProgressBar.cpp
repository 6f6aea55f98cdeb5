// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CProgressBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

namespace tivane {

// Paints a message at the left and lets a child QProgressBar fill the space after it. A new text
// or size runs PlaceBar, which works out the bar's geometry again. Range and position go straight
// to the bar, while the step is just stored.
CProgressBar::CProgressBar(QWidget* parent, int sizePercent, int maximum, bool smooth)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_sizePercent(sizePercent) {
  m_bar->setRange(0, maximum);
  m_bar->setValue(0);
  m_bar->setTextVisible(!smooth);
  PlaceBar();
}

void CProgressBar::SetStatusText(const QString& message) {
  m_message = message;
  PlaceBar();
  update();
}

void CProgressBar::SetProgressRange(int lower, int upper, int step) {
  m_bar->setRange(lower, upper);
  m_step = step;
}

void CProgressBar::SetProgressPos(int pos) {
  m_bar->show();
  m_bar->setValue(pos);
}

void CProgressBar::SetProgressStep(int step) {
  m_bar->show();
  m_step = step;
}

void CProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_message);
}

void CProgressBar::resizeEvent(QResizeEvent*) { PlaceBar(); }

void CProgressBar::PlaceBar() {
  const QFontMetrics metrics(font());
  QRect area = rect();
  if (!m_message.isEmpty()) {
    area.setLeft(area.left() + metrics.horizontalAdvance(m_message) +
                 4 * metrics.horizontalAdvance(QLatin1Char(' ')));
  }
  const int width = std::max(0, area.width());
  // The unused share comes off the right: of 200 free pixels at 80 percent, 200 * 20 / 100 = 40 go
  // and 160 stay. The clamps cover a message wider than the pane.
  area.setWidth(std::max(0, width - width * (100 - m_sizePercent) / 100));
  const int shrink = area.height() / 10;
  area.adjust(0, shrink, 0, -shrink);
  if (m_bar->geometry() != area) m_bar->setGeometry(area);
}

}  // namespace tivane
