// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SatelliteChooserDialog.h"

#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tivane {
namespace {

TEST(SatelliteChooserDialog, FilterAndCheckedRows) {
  SatelliteChooserDialog dialog({{192, "19.2E Astra", 37, 52},
                                 {130, "13.0E Hotbird", 9, 64},
                                 {-300, "30.0W Hispasat", 20, 5}});
  ASSERT_EQ(dialog.List()->count(), 3);
  EXPECT_EQ(dialog.List()->item(0)->text().toStdString(),
            "19.2E  19.2E Astra  (37 DVB-S / 52 DVB-S2)");
  dialog.FilterBox()->setText("hot");
  EXPECT_TRUE(dialog.List()->item(0)->isHidden());
  EXPECT_FALSE(dialog.List()->item(1)->isHidden());
  dialog.List()->item(1)->setCheckState(Qt::Checked);
  dialog.List()->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(dialog.ChosenPositions(), (std::vector<int>{130, -300}));
}

// OK waits for a ticked satellite; the buttons tick the rows on show, Space the selected rows.
TEST(SatelliteChooserDialog, OkNeedsATickedSatelliteAndRowsAreTickedTogether) {
  SatelliteChooserDialog dialog({{192, "19.2E Astra", 37, 52},
                                 {130, "13.0E Hotbird", 9, 64},
                                 {-300, "30.0W Hispasat", 20, 5},
                                 {235, "23.5E Astra 3", 12, 8}});
  QListWidget* list = dialog.List();
  const auto select = [list](std::vector<int> rows) {
    list->clearSelection();
    for (int row : rows) list->item(row)->setSelected(true);
  };
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<int> chosen;
  } steps[] = {
      {"at first", [] {}, {}},
      {"Select all", [&] { QTest::mouseClick(dialog.SelectAllButton(), Qt::LeftButton); },
       {192, 130, -300, 235}},
      {"Select none", [&] { QTest::mouseClick(dialog.SelectNoneButton(), Qt::LeftButton); }, {}},
      {"Space on two rows",
       [&] {
         select({0, 3});
         QTest::keyClick(list, Qt::Key_Space);
       },
       {192, 235}},
      {"Space on a ticked and an unticked row",
       [&] {
         select({1, 3});
         QTest::keyClick(list, Qt::Key_Space);
       },
       {192, 130, 235}},
      {"Space on ticked rows",
       [&] {
         select({0, 1});
         QTest::keyClick(list, Qt::Key_Space);
       },
       {235}},
      {"Select all while filtered",
       [&] {
         dialog.FilterBox()->setText("astra");
         QTest::mouseClick(dialog.SelectAllButton(), Qt::LeftButton);
         dialog.FilterBox()->clear();
       },
       {192, 235}},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(dialog.ChosenPositions(), step.chosen) << step.step;
    EXPECT_EQ(dialog.OkButton()->isEnabled(), !step.chosen.empty()) << step.step;
  }
  EXPECT_EQ(dialog.SelectAllButton()->text().toStdString(), "Select &all");
}

}  // namespace
}  // namespace tivane
