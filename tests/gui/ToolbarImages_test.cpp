// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolbarImages.h"

#include <gtest/gtest.h>

#include <QImage>

#include "gui/ScopedIconTheme.h"

namespace tivane {
namespace {

using testing::ScopedIconTheme;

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
      EXPECT_EQ(Picture(icon), Picture(QIcon(ToolbarImage(n)))) << n;
    }
  }
}

TEST(ToolbarImages, ApplicationIconComesFromTheThemeWhereItIsInstalled) {
  {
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
