// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that accompanies another one goes: beside it on the screen, not over it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tivane {

// The top-left corner for a window of frame size `size` next to the frame `beside`: right of
// it, else left of it, where the screen's `available` area has room; else at the available
// area's right edge (over part of it). Its top is that of `beside`, kept on the screen.
QPoint PlaceBesideFrame(QSize size, const QRect& beside, const QRect& available);

// Moves `window` (not shown yet) beside `beside` on the screen `beside` is on.
void PlaceBeside(QWidget* window, const QWidget* beside);

}  // namespace tivane
