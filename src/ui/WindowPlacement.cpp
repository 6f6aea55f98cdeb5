// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tivane {

QPoint PlaceBesideFrame(QSize size, const QRect& beside, const QRect& available) {
  int x = beside.right() + 1;
  if (x + size.width() - 1 > available.right()) {
    x = beside.left() - size.width();
    if (x < available.left()) x = available.right() + 1 - size.width();
  }
  x = std::max(x, available.left());
  const int lowest = available.bottom() + 1 - size.height();
  const int y = std::max(available.top(), std::min(beside.top(), lowest));
  return {x, y};
}

QSize RoomInside(const QRect& available, const QMargins& frame) {
  return available.size().shrunkBy(frame);
}

QPoint KeptInside(const QRect& frame, const QRect& available) {
  const int x = std::min(frame.left(), available.right() + 1 - frame.width());
  const int y = std::min(frame.top(), available.bottom() + 1 - frame.height());
  return {std::max(x, available.left()), std::max(y, available.top())};
}

void PlaceBeside(QWidget* window, const QWidget* beside) {
  const QScreen* screen = beside->screen();
  if (!screen) return;
  // Before it is shown a window has no frame yet: the frame `beside` got stands in for it.
  const QRect frame = beside->frameGeometry();
  const QSize border = frame.size() - beside->size();
  const QPoint corner =
      PlaceBesideFrame(window->size() + border, frame, screen->availableGeometry());
  window->move(corner);
}

}  // namespace tivane
