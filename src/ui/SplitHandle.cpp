// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SplitHandle.h"

#include <QMouseEvent>

namespace tivane {

SplitHandle::SplitHandle(int width, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("splitHandle"));
  setFixedWidth(width);
  setCursor(Qt::SplitHCursor);
}

void SplitHandle::mousePressEvent(QMouseEvent* event) {
  // Global coordinates, because the handle itself may move during the drag and its local x would
  // shift with it.
  m_lastX = event->globalPosition().toPoint().x();
}

void SplitHandle::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const int x = event->globalPosition().toPoint().x();
  if (x != m_lastX) emit Dragged(x - m_lastX);
  // Each step counts from the last one: 100, 103, 101 gives +3, then -2.
  m_lastX = x;
}

}  // namespace tivane
