// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FilterBar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace tivane {
namespace {

// Drives a filter bar through its life inside a shown window: hidden until opened, one TextChanged
// for each typed key, then Escape hides it, empties its text and emits Closed once. The spies
// attach after Open, so they count only what follows it.
TEST(FilterBar, TypingReportsTheTextAndEscapeClosesTheBar) {
  QWidget window;
  auto* bar = new FilterBar(&window);
  window.show();
  EXPECT_FALSE(bar->isVisible());
  bar->Open();
  EXPECT_TRUE(bar->isVisible());
  QSignalSpy texts(bar, &FilterBar::TextChanged);
  QSignalSpy closed(bar, &FilterBar::Closed);
  QTest::keyClicks(bar->Edit(), "ab");
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts.last().at(0).toString(), "ab");
  bar->ShowCount(3, 4000);
  EXPECT_EQ(window.findChild<QLabel*>("filterCount")->text(), "3 of 4000");

  QTest::keyClick(bar->Edit(), Qt::Key_Escape);
  EXPECT_EQ(closed.size(), 1);
  EXPECT_EQ(bar->Text(), "");
  EXPECT_FALSE(bar->isVisible());
}

}  // namespace
}  // namespace tivane
