// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NavigationTreeModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "QtPrinters.h"
#include "TreeTexts.h"
#include "support/DatabaseBuilder.h"

namespace tivane::testing {
namespace {

using Texts = std::vector<std::string>;

// Checks the model behind the navigation tree against a small database of two satellites and three
// transponders: the rows it shows, the mapping between rows and TreeReference values, and what
// happens to rows when records change. The fixture's constructor fills db, and each test then
// calls Show before it asks for rows. The nodes returned by the Append calls are kept, because
// references, edits and removals are all expressed through them.
class NavigationTreeModelTest : public ::testing::Test {
 protected:
  NavigationTreeModelTest() {
    a = db.AppendSatellite(MakeSatellite(0, "A"));
    b = db.AppendSatellite(MakeSatellite(1, "B"));
    // The first argument ties a transponder to a satellite's id: tp10 and tp11 belong to B, tp00
    // to A. B's two are not appended in a row, so the expected texts show grouping by satellite.
    tp10 = db.AppendTransponder(MakeTransponder(1, 0, 10700000));
    tp00 = db.AppendTransponder(MakeTransponder(0, 1, 11000000));
    tp11 = db.AppendTransponder(MakeTransponder(1, 2, 12500000));
  }
  // Rows count from 0 below the satellite root, so Satellite(1) is B while A is still there.
  QModelIndex Satellite(int row) const { return model.index(row, 0, model.SatelliteRootIndex()); }

  ChannelDatabase db;
  SatelliteNode a, b;
  TransponderNode tp10, tp00, tp11;
  // Must stand before the tester, which takes its address: members are destroyed in reverse order,
  // so the model outlives it.
  NavigationTreeModel model;
  // Checks every signal and answer of the model as the tests change it.
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NavigationTreeModelTest, ShowsTheRootsSatellitesAndTheirTransponders) {
  EXPECT_EQ(model.rowCount(), 0);
  model.Show(db);
  // Numbers restart below each satellite, and the frequency is shown in thousands: 11000000 gives
  // "1_11000".
  EXPECT_EQ(TreeTextsOf(model),
            (Texts{"All Prog", "Satellite", "  1.A", "    All Channels", "    1_11000", "  2.B",
                   "    All Channels", "    1_10700", "    2_12500"}));
  model.Empty();
  EXPECT_EQ(model.rowCount(), 0);
  // The satellites are still in db, yet their root disappears for an unlinked image.
  db.SetUnlinkedImage(true);
  model.Show(db);
  EXPECT_EQ(TreeTextsOf(model), (Texts{"All Prog"}));
}

TEST_F(NavigationTreeModelTest, ReferencesAndIndexesAgree) {
  model.Show(db);
  const TreeReference references[] = {TreeReference::AllProg(),
                                      TreeReference::SatelliteRoot(),
                                      TreeReference::ForSatellite(b),
                                      TreeReference::ForAllChannels(a),
                                      TreeReference::ForTransponder(tp11),
                                      TreeReference::ForTransponder(tp00)};
  for (const TreeReference& reference : references) {
    const QModelIndex index = model.IndexOf(reference);
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(model.ReferenceAt(index), reference) << index.data().toString().toStdString();
  }
  // The empty cases mirror each other: a default reference finds no row, and an invalid index
  // gives kind None.
  EXPECT_FALSE(model.IndexOf(TreeReference()).isValid());
  EXPECT_EQ(model.ReferenceAt(QModelIndex()).kind, TreeReference::Kind::None);
  EXPECT_EQ(model.SatIdAt(Satellite(1)), std::optional<uint8_t>(1));
  EXPECT_EQ(model.SatIdAt(model.SatelliteRootIndex()), std::nullopt);
}

TEST_F(NavigationTreeModelTest, ATransponderOfTwoSatellitesWithOneSatIdIsFoundUnderTheLast) {
  // The twin shares id 1 with B, so tp11 matches both satellites and IndexOf has to choose one of
  // two rows.
  const SatelliteNode twin = db.AppendSatellite(MakeSatellite(1, "TWIN"));
  model.Show(db);
  const QModelIndex found = model.IndexOf(TreeReference::ForTransponder(tp11));
  EXPECT_EQ(found.parent(), model.IndexOf(TreeReference::ForSatellite(twin)));
  EXPECT_EQ(found.data().toString(), "2_12500");
}

TEST_F(NavigationTreeModelTest, RemovedRowsLeaveTheOtherLabelsAsTheyWere) {
  model.Show(db);
  const QModelIndex satelliteB = Satellite(1);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  // The row goes before the record, so the node inside the reference is still in the database
  // during the lookup.
  model.RemoveChild(satelliteB, TreeReference::ForTransponder(tp10));
  db.Remove(tp10);
  model.RemoveChild(model.SatelliteRootIndex(), TreeReference::ForSatellite(a));
  db.Remove(a);
  // Not a child of that row: nothing happens.
  model.RemoveChild(model.SatelliteRootIndex(), TreeReference::ForTransponder(tp11));
  EXPECT_EQ(removed.count(), 2);
  // B and tp11 now come first among their siblings but keep the number 2.
  EXPECT_EQ(TreeTextsOf(model),
            (Texts{"All Prog", "Satellite", "  2.B", "    All Channels", "    2_12500"}));
}

TEST_F(NavigationTreeModelTest, RefreshedLabelsKeepTheirPositionNumbers) {
  model.Show(db);
  SatelliteRecord renamed = *b;
  renamed.SetName("RENAMED");
  db.Replace(b, renamed);
  TransponderRecord moved = *tp11;
  moved.SetFreq(12600000);
  db.Replace(tp11, moved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.RefreshChild(model.SatelliteRootIndex(), TreeReference::ForSatellite(b));
  model.RefreshChild(Satellite(1), TreeReference::ForTransponder(tp11));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(Satellite(1).data().toString(), "2.RENAMED");
  // Row 0 is "All Channels", so the row index of a transponder equals its original position
  // number.
  EXPECT_EQ(model.index(2, 0, Satellite(1)).data().toString(), "2_12600");
}

}  // namespace
}  // namespace tivane::testing
