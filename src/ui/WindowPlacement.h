// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows go on the screen: one that accompanies another beside it, not over it; a window
// within the screen's free area together with its frame.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tivane {

// The frame rectangle for a window of frame size `size` next to the frame `beside`: right of
// it, else left of it, where the screen's `available` area has room; else narrowed to the wider
// side when that is at least `narrowest` wide; else at the available area's right edge (over
// part of it). Its top is that of `beside`, kept on the screen.
QRect PlaceBesideFrame(QSize size, int narrowest, const QRect& beside, const QRect& available);

// Moves `window` (not shown yet) beside `beside` on the screen `beside` is on, narrowing it to
// as little as half its width (or its smallest width) to stay beside.
void PlaceBeside(QWidget* window, const QWidget* beside);

// The largest size a window may have for it and the `frame` a window manager puts around it to
// fit into `available`.
QSize RoomInside(const QRect& available, const QMargins& frame);
// Where the top-left corner of `frame` (a window's outer rectangle) goes for as much of it as
// fits to lie inside `available`: moved up and left as far as needed, never beyond its top-left.
QPoint KeptInside(const QRect& frame, const QRect& available);

}  // namespace tivane
