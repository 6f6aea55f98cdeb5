// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolbarImages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "gui/ScopedIconTheme.h"

namespace tivane {
namespace {

using testing::ScopedIconTheme;

// Checks the toolbar's pictures in two ways: by measuring their drawn pixels, and by asking
// whether an icon came from the icon theme. Luminance feeds Contrast, which feeds
// EdgeShareWithContrast, and the palette test holds that share against a light and a dark window
// colour. The icon tests set up a ScopedIconTheme with chosen names before they ask for an icon,
// and tell a theme's icon from the program's own by its name, which is empty for the latter.
double Luminance(QColor c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of the picture's outer edge (drawn pixels beside an undrawn one) that stands out
// from `background` by 3:1, as WCAG 1.4.11 asks of a graphic's parts.
double EdgeShareWithContrast(const QImage& picture, QColor background) {
  int edge = 0, visible = 0;
  // A place outside the picture counts as undrawn, so a shape that touches the border still has an
  // edge there and pixel() is not called out of range.
  auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
           qAlpha(picture.pixel(x, y)) >= 128;
  };
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!drawn(x, y)) continue;
      if (drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1)) continue;
      const QColor c = QColor::fromRgba(picture.pixel(x, y));
      const double a = c.alphaF();
      // A partly transparent pixel is judged as it looks on the background: black with alpha 128
      // over grey 239 comes out near 119.
      const QColor over = QColor::fromRgbF(c.redF() * a + background.redF() * (1 - a),
                                           c.greenF() * a + background.greenF() * (1 - a),
                                           c.blueF() * a + background.blueF() * (1 - a));
      ++edge;
      if (Contrast(over, background) >= 3.0) ++visible;
    }
  }
  // A picture with nothing drawn scores 0 and so fails the test's 0.9, where 0 / 0 would give no
  // usable number.
  return edge == 0 ? 0 : static_cast<double>(visible) / edge;
}

TEST(ToolbarImages, EveryPictureStandsOutInALightAndADarkPalette) {
  QPalette light;
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  light.setColor(QPalette::WindowText, Qt::black);
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(42, 42, 42));
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  for (const QPalette* palette : {&light, &dark}) {
    for (int n = 0; n < 11; ++n) {
      const QImage picture =
          ToolbarImage(n, *palette).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_GE(EdgeShareWithContrast(picture, palette->color(QPalette::Window)), 0.9)
          << "image " << n << (palette == &dark ? " on dark" : " on light");
    }
  }
}

QImage Picture(const QIcon& icon) {
  return icon.pixmap(QSize(kToolbarImageWidth, kToolbarImageHeight))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

TEST(ToolbarImages, ButtonsShowTheThemesPicturesWhereItHasThemAndTheirOwnOtherwise) {
  const ScopedIconTheme theme({"document-open", "list-add"});
  for (int n = 0; n < 11; ++n) {
    const QIcon icon = ToolbarIcon(n);
    if (n == 4 || n == 6) {
      EXPECT_EQ(icon.name(), n == 4 ? "document-open" : "list-add") << n;
    } else {
      EXPECT_TRUE(icon.name().isEmpty()) << n << ": " << icon.name().toStdString();
      // Both sides go through Picture, so they are scaled and converted alike before the pixels
      // are compared.
      EXPECT_EQ(Picture(icon), Picture(QIcon(ToolbarImage(n)))) << n;
    }
  }
}

TEST(ToolbarImages, ApplicationIconComesFromTheThemeWhereItIsInstalled) {
  {
    // The inner block ends this theme before the next one is set up.
    const ScopedIconTheme withoutIt({"document-open"});
    const QIcon own = ApplicationIcon();
    EXPECT_TRUE(own.name().isEmpty());
    const QList<QSize> sizes = own.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
  }
  const ScopedIconTheme withIt({kApplicationId});
  EXPECT_EQ(ApplicationIcon().name(), kApplicationId);
}

}  // namespace
}  // namespace tivane
