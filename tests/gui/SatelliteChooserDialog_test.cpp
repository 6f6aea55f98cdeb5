// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteChooserDialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

namespace tivane {
namespace {

TEST(SatelliteChooserDialog, FilterAndCheckedRows) {
  // Positions are tenths of a degree with west negative: 192 is shown as 19.2E, and -300 stands
  // for 30.0W.
  SatelliteChooserDialog dialog({{192, "19.2E Astra", 37, 52},
                                 {130, "13.0E Hotbird", 9, 64},
                                 {-300, "30.0W Hispasat", 20, 5}});
  ASSERT_EQ(dialog.List()->count(), 3);
  EXPECT_EQ(dialog.List()->item(0)->text().toStdString(),
            "19.2E  19.2E Astra  (37 DVB-S / 52 DVB-S2)");
  // The filter ignores case, so "hot" finds "Hotbird".
  dialog.FilterBox()->setText("hot");
  EXPECT_TRUE(dialog.List()->item(0)->isHidden());
  EXPECT_FALSE(dialog.List()->item(1)->isHidden());
  dialog.List()->item(1)->setCheckState(Qt::Checked);
  dialog.List()->item(2)->setCheckState(Qt::Checked);
  // The Hispasat row is hidden by the filter but checked, and it still counts: filtering changes
  // what is seen, not what is chosen.
  EXPECT_EQ(dialog.ChosenPositions(), (std::vector<int>{130, -300}));
}

}  // namespace
}  // namespace tivane
