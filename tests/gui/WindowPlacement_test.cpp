// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tivane {
namespace {

TEST(WindowPlacement, ABesideWindowGoesRightThenLeftOfTheOtherAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1600, 1000);
  const QSize size(600, 700);
  const struct {
    const char* where;
    QRect beside;
    QSize size;
    QRect place;
  } cases[] = {
      {"room on the right", QRect(100, 50, 800, 600), size, QRect(900, 50, 600, 700)},
      {"room on the left only", QRect(700, 50, 800, 600), size, QRect(100, 50, 600, 700)},
      {"narrowed to the wider side", QRect(400, 50, 765, 600), size, QRect(1165, 50, 435, 700)},
      {"narrowed to the left", QRect(480, 50, 765, 600), size, QRect(0, 50, 480, 700)},
      {"no room: at the right edge", QRect(200, 50, 1200, 600), size, QRect(1000, 50, 600, 700)},
      {"wider than the screen", QRect(0, 0, 1600, 1000), QSize(2000, 300), QRect(0, 0, 2000, 300)},
      {"kept above the bottom", QRect(0, 600, 800, 300), size, QRect(800, 300, 600, 700)},
      {"kept below the top", QRect(0, -40, 800, 300), size, QRect(800, 0, 600, 700)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBesideFrame(c.size, 300, c.beside, screen), c.place) << c.where;
  }
  // A screen that does not start at 0 (a panel on the left).
  EXPECT_EQ(PlaceBesideFrame(QSize(600, 400), 300, QRect(900, 0, 700, 500),
                             QRect(48, 0, 1552, 1000)),
            QRect(300, 0, 600, 400));
}

// A window manager's frame (here 1 px at the sides, a 20 px title bar and a 5 px bottom edge)
// counts against the room, and a frame that sticks out is moved back onto the screen.
TEST(WindowPlacement, AWindowAndItsFrameStayInsideTheFreeArea) {
  const QRect screen(0, 0, 1600, 1000);
  const QMargins frame(1, 20, 1, 5);
  EXPECT_EQ(RoomInside(screen, frame), QSize(1598, 975));
  EXPECT_EQ(RoomInside(screen, QMargins()), QSize(1600, 1000));
  const struct {
    const char* where;
    QRect frame;
    QPoint corner;
  } cases[] = {
      {"inside already", QRect(10, 10, 800, 600), QPoint(10, 10)},
      {"below the bottom", QRect(0, 20, 1600, 1000), QPoint(0, 0)},
      {"past the right edge", QRect(1000, 100, 800, 600), QPoint(800, 100)},
      {"larger than the area: its top-left shown", QRect(-50, -30, 1700, 1100), QPoint(0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptInside(c.frame, screen), c.corner) << c.where;
}

}  // namespace
}  // namespace tivane
