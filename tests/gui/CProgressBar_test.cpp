// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CProgressBar.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QFontMetrics>
#include <QProgressBar>

namespace tivane {
namespace {

// Resizes a shown pane to a known size and compares the exact rectangle its bar gets from the
// message, the size share and the pane's height. A tenth of the height, 3 of 30, stays free above
// and below, which leaves 24.
TEST(CProgressBar, EmptyMessageFillsThePaneLessATenthTopAndBottom) {
  CProgressBar pane(nullptr, 100, 5000, true);
  pane.resize(300, 30);
  pane.show();
  EXPECT_EQ(pane.Bar()->geometry(), QRect(0, 3, 300, 24));
  EXPECT_EQ(pane.Bar()->maximum(), 5000);
  EXPECT_FALSE(pane.Bar()->isTextVisible());
}

TEST(CProgressBar, MessageMovesTheBarRightOfItsTextAndFourBlanks) {
  CProgressBar pane(nullptr, 100, 5000, true);
  pane.resize(300, 30);
  pane.show();
  pane.SetStatusText(QStringLiteral("Load data over"));
  const QFontMetrics metrics(pane.font());
  const int left = metrics.horizontalAdvance(QStringLiteral("Load data over")) +
                   4 * metrics.horizontalAdvance(QLatin1Char(' '));
  EXPECT_EQ(pane.Message(), QStringLiteral("Load data over"));
  EXPECT_EQ(pane.Bar()->geometry(), QRect(left, 3, 300 - left, 24));
  pane.SetStatusText(QString());
  EXPECT_EQ(pane.Bar()->geometry(), QRect(0, 3, 300, 24));
}

TEST(CProgressBar, SizeTakesItsShareOfTheRemainingWidth) {
  CProgressBar pane(nullptr, 50, 100, false);
  // The share is cut to whole pixels, 150 of 150.5, so the bar gets the odd one.
  pane.resize(301, 20);
  pane.show();
  EXPECT_EQ(pane.Bar()->geometry(), QRect(0, 2, 151, 16));  // 301 - 301 * 50 / 100
}

TEST(CProgressBar, RangeStepAndPosition) {
  CProgressBar pane(nullptr, 100, 5000, true);
  pane.SetProgressRange(0, 100, 1);
  pane.SetProgressPos(100);
  EXPECT_EQ(pane.Bar()->maximum(), 100);
  EXPECT_EQ(pane.Bar()->value(), 100);
  pane.Bar()->hide();
  pane.SetProgressStep(5);
  EXPECT_EQ(pane.Step(), 5);
  // The pane is not shown here, so isHidden() is asked: it tells whether the bar itself was
  // hidden, and setting the step must undo that.
  EXPECT_FALSE(pane.Bar()->isHidden());
}

}  // namespace
}  // namespace tivane
