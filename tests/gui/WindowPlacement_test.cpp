// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(WindowPlacement, ABesideWindowGoesRightThenLeftOfTheOtherAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1600, 1000);
  const struct {
    const char* where;
    QRect beside;
    QSize size;
    QPoint corner;
  } cases[] = {
      {"room on the right", QRect(100, 50, 800, 600), QSize(600, 700), QPoint(900, 50)},
      {"room on the left only", QRect(700, 50, 800, 600), QSize(600, 700), QPoint(100, 50)},
      {"no room: at the right edge", QRect(300, 50, 1000, 600), QSize(600, 700), QPoint(1000, 50)},
      {"wider than the screen", QRect(0, 0, 1600, 1000), QSize(2000, 300), QPoint(0, 0)},
      {"kept above the bottom", QRect(0, 600, 800, 300), QSize(600, 700), QPoint(800, 300)},
      {"kept below the top", QRect(0, -40, 800, 300), QSize(600, 700), QPoint(800, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBesideFrame(c.size, c.beside, screen), c.corner) << c.where;
  }
  // A screen that does not start at 0 (a panel on the left).
  EXPECT_EQ(PlaceBesideFrame(QSize(600, 400), QRect(900, 0, 700, 500), QRect(48, 0, 1552, 1000)),
            QPoint(300, 0));
}

}  // namespace
}  // namespace tivane
