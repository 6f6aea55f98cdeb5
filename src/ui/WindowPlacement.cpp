// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tivane {

QRect PlaceBesideFrame(QSize size, int narrowest, const QRect& beside, const QRect& available) {
  // QRect::right() is the last column inside, so both differences are counts of free pixels. With
  // an area of 0 to 1919 and a neighbour at 500 to 1399 there are 520 on the right and 500 on the
  // left: a 510-wide frame goes to x = 1400, and a 600-wide one that may shrink to 300 becomes 520
  // wide there.
  const int rightRoom = available.right() - beside.right();
  const int leftRoom = beside.left() - available.left();
  int width = size.width();
  int x = 0;
  if (rightRoom >= width) {
    x = beside.right() + 1;
  } else if (leftRoom >= width) {
    x = beside.left() - width;
  } else if (std::max(rightRoom, leftRoom) >= narrowest) {
    // Narrowed to the wider side.
    width = std::max(rightRoom, leftRoom);
    x = rightRoom >= leftRoom ? beside.right() + 1 : available.left();
  } else {
    x = available.right() + 1 - width;
  }
  x = std::max(x, available.left());
  const int lowest = available.bottom() + 1 - size.height();
  // The upper limit is applied last, so a frame taller than the area keeps its top edge visible
  // and runs over the bottom.
  const int y = std::max(available.top(), std::min(beside.top(), lowest));
  return {x, y, width, size.height()};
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
  // The sum of both side borders and of title bar plus bottom border.
  const QSize border = frame.size() - beside->size();
  const int narrowest = std::max(window->minimumSizeHint().width(), window->width() / 2);
  const QRect place = PlaceBesideFrame(window->size() + border, narrowest + border.width(), frame,
                                       screen->availableGeometry());
  window->move(place.topLeft());
  // move() takes the frame's corner but resize() the size without the frame, so the border added
  // for the calculation comes off again.
  window->resize(place.size() - border);
}

}  // namespace tivane
