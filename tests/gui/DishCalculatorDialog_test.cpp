// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DishCalculatorDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <string>

#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "calc/DishTexts.h"
#include "support/DatabaseBuilder.h"
#include "support/ScriptedReporter.h"
#include "ui/DragListCtrl.h"

namespace tivane::testing {
namespace {

// A site or satellite angle as typed: the value and the combo box item (0 East/North, 1
// West/South).
struct Typed {
  // The text goes into the line edit unparsed, so a case can hold input that is no number at all,
  // such as "ten" or an empty string.
  const char* value;
  int hemisphere;
};

// Fills the three angles and their hemispheres but starts no calculation. The caller follows it
// with Calculate(), ImportSatelliteList() or Update(), which read the fields.
void Type(DishCalculatorDialog& dialog, Typed siteLongitude, Typed siteLatitude, Typed satellite) {
  dialog.SiteLongitudeEdit()->setText(siteLongitude.value);
  dialog.SiteEastWest()->setCurrentIndex(siteLongitude.hemisphere);
  dialog.SiteLatitudeEdit()->setText(siteLatitude.value);
  dialog.SiteNorthSouth()->setCurrentIndex(siteLatitude.hemisphere);
  dialog.SatelliteLongitudeEdit()->setText(satellite.value);
  dialog.SatelliteEastWest()->setCurrentIndex(satellite.hemisphere);
}

double Shown(QLineEdit* edit) { return edit->text().toDouble(); }

// item() returns null for a cell that holds no item, so a test checks the row count before it
// reads cells.
std::string Cell(const DishCalculatorDialog& dialog, int row, int column) {
  return dialog.TableModel()->item(row, column)->text().toStdString();
}

// Satellites at 19.2 east, 5.0 west and 80.0 east (too far from a site at 10 east).
SatelliteList ThreeSatellites() {
  SatelliteList satellites;
  // The last argument is in tenths of a degree: 192 becomes "E 19.2" in the table.
  satellites.push_back(MakeSatellite(0, "ASTRA", 192));
  SatelliteRecord west = MakeSatellite(1, "WESTY", 50);
  // Direction 1 means west, the same numbering as the hemisphere combo boxes. Without it this
  // satellite would be listed as "E 5.0".
  west.SetDirection(1);
  satellites.push_back(west);
  satellites.push_back(MakeSatellite(2, "FAREAST", 800));
  return satellites;
}

TEST(DishCalculatorDialog, StartsWithTheFirstHemispheresAndTheTitledColumns) {
  ScriptedReporter reporter;
  // The dialog takes a null satellite list. The manual calculation works without one, and the
  // import answers with a message.
  DishCalculatorDialog dialog(nullptr, reporter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), dish_texts::kCaption);
  // The item positions matter as much as the texts, because the tests choose a hemisphere by
  // index: 0 must be East or North and 1 West or South.
  for (QComboBox* combo : {dialog.SiteEastWest(), dialog.SatelliteEastWest()}) {
    EXPECT_EQ(combo->currentText(), "East");
    EXPECT_EQ(combo->itemText(1), "West");
  }
  EXPECT_EQ(dialog.SiteNorthSouth()->currentText(), "North");
  EXPECT_EQ(dialog.SiteNorthSouth()->itemText(1), "South");
  EXPECT_TRUE(dialog.OrientationEdit()->isReadOnly());
  EXPECT_TRUE(dialog.ElevationEdit()->isReadOnly());
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(dialog.TableModel()->headerData(c, Qt::Horizontal).toString().toStdString(),
              dish_texts::kColumns[c]);
  }
}

TEST(DishCalculatorDialog, CalculateShowsOrientationAndElevation) {
  struct Case {
    Typed siteLongitude, siteLatitude, satellite;
    double orientation, elevation;
  };
  // The sign of the orientation depends on the side and on the hemisphere of the site. From 10
  // east, 50 north, a satellite 9.2 degrees further east gives atan(tan 9.2 / sin 50) = 11.94,
  // shown as -11.94, while one 15 degrees to the west gives +19.28. From 33 south the eastern
  // satellite turns positive, 16.56. In the last case 180 east and 180 west are the same meridian,
  // so the difference of 360 degrees has to count as 0.
  const Case cases[] = {
      {{"10", 0}, {"50", 0}, {"19.2", 0}, -11.94, 32.03},
      {{"10", 0}, {"50", 0}, {"5", 1}, 19.28, 30.94},
      {{"10", 0}, {"33", 1}, {"19.2", 0}, 16.56, 50.35},
      {{"10", 0}, {"50", 0}, {"10", 0}, 0, 32.70},
      {{"10", 0}, {"0", 0}, {"19.2", 0}, 90, 90},
      {{"180", 0}, {"50", 0}, {"180", 1}, 0, 32.70},
  };
  for (const Case& c : cases) {
    // A new dialog and reporter for each case, so that neither results nor messages carry over
    // from the case before.
    ScriptedReporter reporter;
    DishCalculatorDialog dialog(nullptr, reporter);
    Type(dialog, c.siteLongitude, c.siteLatitude, c.satellite);
    dialog.Calculate();
    EXPECT_TRUE(reporter.Messages().empty()) << c.satellite.value;
    // The expected angles are rounded to two decimals, hence the tolerance of 0.01.
    EXPECT_NEAR(Shown(dialog.OrientationEdit()), c.orientation, 0.01) << c.satellite.value;
    EXPECT_NEAR(Shown(dialog.ElevationEdit()), c.elevation, 0.01) << c.satellite.value;
  }
}

TEST(DishCalculatorDialog, ASatelliteTooFarAwayIsRefusedAndTheResultsBecomeZero) {
  ScriptedReporter reporter;
  DishCalculatorDialog dialog(nullptr, reporter);
  // The first calculation succeeds and leaves results other than zero, so the zeros checked at the
  // end can come only from the refused one.
  Type(dialog, {"10", 0}, {"50", 0}, {"19.2", 0});
  dialog.Calculate();
  // This satellite is 70 degrees of longitude away from the site.
  Type(dialog, {"10", 0}, {"50", 0}, {"80", 0});
  dialog.Calculate();
  ASSERT_EQ(reporter.Messages().size(), 1u);
  EXPECT_EQ(reporter.Messages()[0].text, dish_texts::kNotUsable);
  EXPECT_EQ(reporter.Messages()[0].buttons, Buttons::Ok);
  // Compared as text, since an empty field would also read as the number 0.
  EXPECT_EQ(dialog.OrientationEdit()->text(), "0");
  EXPECT_EQ(dialog.ElevationEdit()->text(), "0");
}

TEST(DishCalculatorDialog, AValueOutOfRangeKeepsThePersonInTheField) {
  struct Case {
    Typed siteLongitude, siteLatitude, satellite;
    const char* message;
    int field;  // 0 site longitude, 1 site latitude, 2 satellite longitude
  };
  // The fields take magnitudes and the combo box gives the side, so -1 is refused rather than read
  // as west. The limit depends on the field: 90.5 is too much for a latitude though it would do
  // for a longitude. Text that is no number, or no text, gets the message without a range.
  const Case cases[] = {
      {{"181", 0}, {"50", 0}, {"19.2", 0}, "Please enter a number between 0 and 180.", 0},
      {{"10", 0}, {"90.5", 0}, {"19.2", 0}, "Please enter a number between 0 and 90.", 1},
      {{"10", 0}, {"50", 0}, {"-1", 0}, "Please enter a number between 0 and 180.", 2},
      {{"ten", 0}, {"50", 0}, {"19.2", 0}, "Please enter a number.", 0},
      {{"10", 0}, {"", 0}, {"19.2", 0}, "Please enter a number.", 1},
  };
  for (const Case& c : cases) {
    ScriptedReporter reporter;
    DishCalculatorDialog dialog(nullptr, reporter);
    dialog.show();
    // focusWidget() returns null while no window of the application is active, so the dialog has
    // to be the active one before the focus can be checked.
    QApplication::setActiveWindow(&dialog);
    Type(dialog, c.siteLongitude, c.siteLatitude, c.satellite);
    dialog.Calculate();
    // Exactly one message is allowed. The assertion also guards the access to the first message
    // below.
    ASSERT_EQ(reporter.MessageTexts(), std::vector<std::string>{c.message}) << c.message;
    EXPECT_EQ(reporter.Messages()[0].icon, Icon::Warning);
    // The order matches the numbers in Case::field.
    QLineEdit* fields[] = {dialog.SiteLongitudeEdit(), dialog.SiteLatitudeEdit(),
                           dialog.SatelliteLongitudeEdit()};
    EXPECT_EQ(QApplication::focusWidget(), fields[c.field]) << c.message;
    EXPECT_EQ(dialog.OrientationEdit()->text(), "0") << c.message;
  }
}

TEST(DishCalculatorDialog, ImportBuildsOneRowPerSatelliteOnce) {
  ScriptedReporter reporter;
  // The dialog gets the address of this list, so the list is declared first and outlives it.
  const SatelliteList satellites = ThreeSatellites();
  DishCalculatorDialog dialog(&satellites, reporter);
  // Before an import there are no rows to recompute, and Update() answers with a message.
  dialog.Update();
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{dish_texts::kImportFirst});

  // The satellite longitude of 0 has no influence on the rows: each is computed from its own
  // satellite, as the -11.94 for 19.2 east shows below.
  Type(dialog, {"10", 0}, {"50", 0}, {"0", 0});
  dialog.ImportSatelliteList();
  ASSERT_EQ(dialog.TableModel()->rowCount(), 3);
  // The first column counts from 1, although the records were made with the numbers 0 to 2.
  const std::vector<std::vector<std::string>> expected = {
      {"1", "ASTRA", "E 19.2"}, {"2", "WESTY", "W 5.0"}, {"3", "FAREAST", "E 80.0"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(dialog, r, c), expected[r][c]) << r << c;
  }
  // Column 3 holds the orientation and column 4 the elevation, the same values that Calculate()
  // gives for these satellites.
  EXPECT_NEAR(std::stod(Cell(dialog, 0, 3)), -11.94, 0.01);
  EXPECT_NEAR(std::stod(Cell(dialog, 1, 4)), 30.94, 0.01);
  EXPECT_EQ(Cell(dialog, 2, 3), "0.000000");  // not usable: 0, no message
  EXPECT_EQ(Cell(dialog, 2, 4), "0.000000");

  dialog.ImportSatelliteList();
  // The messages pile up in the reporter, so the new one is the last. The rows must not be added a
  // second time.
  EXPECT_EQ(reporter.MessageTexts().back(), dish_texts::kAlreadyBuilt);
  EXPECT_EQ(dialog.TableModel()->rowCount(), 3);
}

TEST(DishCalculatorDialog, ImportWithoutASatelliteListSaysSo) {
  ScriptedReporter reporter;
  DishCalculatorDialog dialog(nullptr, reporter);
  dialog.ImportSatelliteList();
  EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{dish_texts::kNoSatelliteList});
  EXPECT_EQ(dialog.TableModel()->rowCount(), 0);
}

TEST(DishCalculatorDialog, UpdateRecomputesForANewSiteAndAClickShowsTheRow) {
  ScriptedReporter reporter;
  const SatelliteList satellites = ThreeSatellites();
  DishCalculatorDialog dialog(&satellites, reporter);
  Type(dialog, {"10", 0}, {"50", 0}, {"0", 0});
  dialog.ImportSatelliteList();
  // Moves the site from 50 north to 33 south. Update() then has to fill the existing rows with the
  // values of the third case of the calculation test.
  dialog.SiteNorthSouth()->setCurrentIndex(1);
  dialog.SiteLatitudeEdit()->setText("33");
  dialog.Update();
  EXPECT_NEAR(std::stod(Cell(dialog, 0, 3)), 16.56, 0.01);
  EXPECT_NEAR(std::stod(Cell(dialog, 0, 4)), 50.35, 0.01);

  // Row 1 is the satellite at 5.0 west, so the combo box is set to West before that row is
  // clicked.
  dialog.SatelliteEastWest()->setCurrentIndex(1);
  dialog.show();
  // The click position is taken from the laid out rows, so the dialog must be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  DragListCtrl* table = dialog.Table();
  // Item views receive the mouse on their viewport, and rowViewportPosition() counts from there
  // too.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    QPoint(20, table->rowViewportPosition(1) + table->rowHeight(1) / 2));
  EXPECT_EQ(dialog.SatelliteLongitudeEdit()->text(), "5");
  // The field and the cell may show a different number of digits, so the values are compared and
  // not the texts.
  EXPECT_NEAR(Shown(dialog.OrientationEdit()), std::stod(Cell(dialog, 1, 3)), 1e-4);
  EXPECT_NEAR(Shown(dialog.ElevationEdit()), std::stod(Cell(dialog, 1, 4)), 1e-4);
  EXPECT_EQ(dialog.SatelliteEastWest()->currentIndex(), 1);  // left as it was
  EXPECT_TRUE(reporter.Messages().empty());
}

TEST(DishCalculatorDialog, DraggingRowsOfTheTableChangesNothing) {
  ScriptedReporter reporter;
  const SatelliteList satellites = ThreeSatellites();
  DishCalculatorDialog dialog(&satellites, reporter);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Type(dialog, {"10", 0}, {"50", 0}, {"0", 0});
  dialog.ImportSatelliteList();
  DragListCtrl* table = dialog.Table();
  // Proves that a drop really took place. Without it, an unchanged table could also mean that the
  // drag had not started.
  QSignalSpy dropped(table, &DragListCtrl::RowsDropped);
  auto centre = [table](int row) {
    return QPoint(20, table->rowViewportPosition(row) + table->rowHeight(row) / 2);
  };
  table->selectRow(0);
  QTest::mousePress(table->viewport(), Qt::LeftButton, {}, centre(0));
  // A drag begins only after some movement with the button down, so the cursor travels in eight
  // steps. The last one, i = 8, ends on the centre of row 2.
  for (int i = 1; i <= 8; ++i) {
    QTest::mouseMove(table->viewport(), centre(0) + (centre(2) - centre(0)) * i / 8);
  }
  EXPECT_TRUE(table->IsDragging());
  QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, centre(2));
  // The drop is announced after the release has been handled, so the event loop has to run until
  // the signal arrives.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.count() == 1; }));
  QCoreApplication::processEvents();
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(dialog, r, 0), std::to_string(r + 1));
  EXPECT_EQ(Cell(dialog, 0, 1), "ASTRA");
  EXPECT_EQ(Cell(dialog, 2, 1), "FAREAST");
}

using DishCalculatorCommandTest = MainWindowTest;

TEST_F(DishCalculatorCommandTest, CalculateElevationOpensTheDialogOnTheDatabasesSatellites) {
  window->Database() = BuildDatabase(4, 4, 4);
  // Tells a dialog that did not open from one that imported an empty list.
  int rows = -1;
  // The answer is set up before the menu action runs, because the row count is read directly after
  // trigger() returns.
  DialogAnswer<DishCalculatorDialog> answer(*window, [&rows](DishCalculatorDialog& dialog) {
    dialog.ImportSatelliteList();
    rows = dialog.TableModel()->rowCount();
    dialog.reject();
  });
  window->MenuAction(kCmdCalculateElevation)->trigger();
  EXPECT_TRUE(answer.Opened());
  EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace tivane::testing
