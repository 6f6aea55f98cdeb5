// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the toolbar's eleven buttons (drawn in code) and the application icon.
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace tivane {

constexpr int kToolbarImageWidth = 32;
constexpr int kToolbarImageHeight = 38;
// The application's id: the name of its desktop entry and of its icon in the icon theme.
constexpr char kApplicationId[] = "io.github.tivane.Tivane";

// Image n of the toolbar strip (0-10), 32x38 pixels, outlined in the palette's text colour so
// that it stands out from a light or a dark window alike.
QPixmap ToolbarImage(int index, const QPalette& palette = QGuiApplication::palette());
// Button n's icon: the icon theme's picture when the desktop's theme has one, else image n.
QIcon ToolbarIcon(int index);
// The window icon: a dish with a receiver, from the icon theme where it is installed, otherwise
// the same pictures built into the program.
QIcon ApplicationIcon();

}  // namespace tivane
