/*
 * Checks where ResizeLayout puts a control when its window differs from the size it was designed
 * for, here 200 x 100. Each test builds the layout on a window, adds one control with its designed
 * rectangle and a mode for each axis, changes the size and compares the resulting geometry. Keep
 * leaves an axis alone, stretch adds the growth to the length and follow adds it to the position.
 * A window smaller than designed counts as no growth.
 */
#include "ui/ResizeLayout.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QWidget>

namespace tivane {
namespace {

struct Placement {
  ResizeLayout::Mode horizontal, vertical;
  QRect afterGrowth;  // designed rect (10, 20, 100, 50) with the window 40 wider, 30 taller
};

TEST(ResizeLayout, ModesMoveTheEdgesByTheirShareOfTheGrowth) {
  // The window grows from 200 x 100 to 240 x 130. With follow across and stretch down, x becomes
  // 10 + 40 = 50 and the height 50 + 30 = 80, while y and the width stay.
  const Placement cases[] = {
      {ResizeLayout::kKeep, ResizeLayout::kStretch, QRect(10, 20, 100, 80)},
      {ResizeLayout::kStretch, ResizeLayout::kKeep, QRect(10, 20, 140, 50)},
      {ResizeLayout::kStretch, ResizeLayout::kStretch, QRect(10, 20, 140, 80)},
      {ResizeLayout::kFollow, ResizeLayout::kFollow, QRect(50, 50, 100, 50)},
      {ResizeLayout::kFollow, ResizeLayout::kStretch, QRect(50, 20, 100, 80)},
  };
  for (const Placement& c : cases) {
    QWidget window;
    // The window owns the layout and the control, so the test deletes neither.
    auto* layout = new ResizeLayout(&window, QSize(200, 100));
    auto* control = new QWidget(&window);
    layout->AddResizeRule(control, QRect(10, 20, 100, 50), c.horizontal, c.vertical);
    layout->setGeometry(QRect(0, 0, 240, 130));
    EXPECT_EQ(control->geometry(), c.afterGrowth) << c.horizontal << "," << c.vertical;
  }
}

TEST(ResizeLayout, SmallerThanDesignedKeepsTheDesignedPlacementAndIsTheMinimum) {
  QWidget window;
  auto* layout = new ResizeLayout(&window, QSize(200, 100));
  auto* control = new QWidget(&window);
  layout->AddResizeRule(control, QRect(10, 20, 100, 50), ResizeLayout::kStretch,
                        ResizeLayout::kFollow);
  // This is 50 narrower and 40 lower than designed. Applied as negative growth it would give a
  // width of 50 and a y of -20.
  layout->setGeometry(QRect(0, 0, 150, 60));
  EXPECT_EQ(control->geometry(), QRect(10, 20, 100, 50));
  EXPECT_EQ(layout->minimumSize(), QSize(200, 100));
  window.resize(10, 10);
  // QWidget takes this hint from its installed layout, so the designed size comes back even from a
  // window asked to be 10 x 10.
  EXPECT_EQ(window.minimumSizeHint(), QSize(200, 100));
}

TEST(ResizeLayout, RuleAddedAfterGrowthIsPlacedForTheCurrentSizeAtOnce) {
  QWidget window;
  auto* layout = new ResizeLayout(&window, QSize(200, 100));
  // The window is 100 wider before the rule exists. AddResizeRule must count that growth itself,
  // giving a width of 100 + 100 = 200 with no setGeometry call in between.
  window.resize(300, 100);
  auto* control = new QWidget(&window);
  layout->AddResizeRule(control, QRect(10, 20, 100, 50), ResizeLayout::kStretch,
                        ResizeLayout::kKeep);
  EXPECT_EQ(control->geometry(), QRect(10, 20, 200, 50));
}

TEST(ResizeLayout, KeepKeepPlacesTheControlButRegistersNoRule) {
  QWidget window;
  auto* layout = new ResizeLayout(&window, QSize(200, 100));
  auto* control = new QWidget(&window);
  layout->AddResizeRule(control, QRect(1, 2, 3, 4), ResizeLayout::kKeep, ResizeLayout::kKeep);
  // Without an entry in the layout, the later setGeometry has nothing to move, so the control
  // stays where AddResizeRule put it.
  EXPECT_EQ(layout->count(), 0);
  layout->setGeometry(QRect(0, 0, 400, 400));
  EXPECT_EQ(control->geometry(), QRect(1, 2, 3, 4));
}

}  // namespace
}  // namespace tivane
