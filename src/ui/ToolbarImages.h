// The pictures of the toolbar's eleven buttons and of the application icon, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tivane {

constexpr int kToolbarImageWidth = 32;
constexpr int kToolbarImageHeight = 38;

// Image n of the toolbar strip (0-10), 32x38 pixels.
QPixmap ToolbarImage(int index);
// The window icon: a dish with a receiver.
QIcon ApplicationIcon();

}  // namespace tivane
