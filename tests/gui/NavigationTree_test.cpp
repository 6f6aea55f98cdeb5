// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NavigationTree.h"

#include <gtest/gtest.h>

#include <QTabBar>

#include "MainWindowFixture.h"
#include "support/DatabaseBuilder.h"

namespace tivane::testing {
namespace {

using NavigationTreeTest = MainWindowTest;

using Texts = std::vector<std::string>;

// Drives the navigation tree inside a main window and checks the tree texts, the selected item and
// the table in the list. The tests that need records put them into window->Database() first, then
// call RebuildTree, and select items or switch tabs last. The selected item decides whether the
// list holds satellites, transponders or programs, while the tab decides which program list is
// used, so several tests change one and keep the other.
TEST_F(NavigationTreeTest, EmptyDatabaseShowsBothRootsAndSelectsSatellite) {
  window->RebuildTree();
  EXPECT_EQ(TreeTexts(), (Texts{"All Prog", "Satellite"}));
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  EXPECT_EQ(ListRows(), 0);
  // Column 11 is read below, so the test stops here if the satellite table does not have its full
  // width.
  ASSERT_EQ(ListColumns(), kSatelliteColumnCount);
  EXPECT_EQ(Header(0), "No.");
  EXPECT_EQ(Header(11), "Position");
}

TEST_F(NavigationTreeTest, NumbersSatellitesAndLabelsTranspondersByPositionAndMegahertz) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(MakeSatellite(0, "ASTRA"));
  db.AppendSatellite(MakeSatellite(1, "ASTRA"));  // same name: a separate item
  db.AppendSatellite(MakeSatellite(2, "EMPTY"));
  // The kilohertz part is cut, not rounded: 11494999 becomes 11494 and 10700500 becomes 10700. The
  // numbers follow the order of appending within a satellite, so the lower frequency still gets
  // number 2.
  db.AppendTransponder(MakeTransponder(1, 0, 11494999));
  db.AppendTransponder(MakeTransponder(0, 1, 12000000));
  db.AppendTransponder(MakeTransponder(1, 2, 10700500));
  window->RebuildTree();
  EXPECT_EQ(TreeTexts(), (Texts{"All Prog", "Satellite", "  1.ASTRA", "    All Channels",
                                "    1_12000", "  2.ASTRA", "    All Channels", "    1_11494",
                                "    2_10700", "  3.EMPTY", "    All Channels"}));
  EXPECT_EQ(SelectedTreeText(), "Satellite");
  EXPECT_EQ(ListRows(), 3);
}

TEST_F(NavigationTreeTest, UnlinkedImageShowsOnlyAllProgWithEveryProgram) {
  ChannelDatabase& db = window->Database();
  db.SetUnlinkedImage(true);
  // No satellite or transponder with these ids exists. Both programs must be listed all the same,
  // since All Prog does not depend on the links.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(7, 3, "ORPHAN"));
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(8, 4, "ORPHAN2"));
  window->RebuildTree();
  EXPECT_EQ(TreeTexts(), (Texts{"All Prog"}));
  EXPECT_EQ(SelectedTreeText(), "All Prog");
  EXPECT_EQ(Column(4), (Texts{"ORPHAN", "ORPHAN2"}));
}

TEST_F(NavigationTreeTest, RebuildSelectsTheRememberedItem) {
  ChannelDatabase& db = window->Database();
  const SatelliteNode sat = db.AppendSatellite(MakeSatellite(0, "HOTBIRD"));
  const TransponderNode tp = db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  // Each row pairs the reference given to RebuildTree with the label that must be selected
  // afterwards. The last one, an empty reference, falls back to Satellite, as a rebuild without an
  // argument does.
  const struct {
    TreeReference reference;
    const char* selected;
  } cases[] = {
      {TreeReference::AllProg(), "All Prog"},
      {TreeReference::SatelliteRoot(), "Satellite"},
      {TreeReference::ForSatellite(sat), "1.HOTBIRD"},
      {TreeReference::ForAllChannels(sat), "All Channels"},
      {TreeReference::ForTransponder(tp), "1_11000"},
      {TreeReference(), "Satellite"},
  };
  for (const auto& c : cases) {
    window->RebuildTree(c.reference);
    EXPECT_EQ(SelectedTreeText(), c.selected);
    const QModelIndex current = window->Tree()->currentIndex();
    // An item with children must be left open; an item without children has nothing to expand, so
    // it passes on the second condition.
    EXPECT_TRUE(window->Tree()->isExpanded(current) || !window->Tree()->model()->hasChildren(current))
        << c.selected;
  }
}

TEST_F(NavigationTreeTest, RemovesTheSelectedItemsChildForADeletedRow) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(MakeSatellite(0, "A"));
  const SatelliteNode b = db.AppendSatellite(MakeSatellite(1, "B"));
  window->RebuildTree();
  // This works on the children of the selected item. The rebuild has just selected Satellite,
  // whose child B is, and B's own "All Channels" row goes with it.
  window->Tree()->RemoveSelectedChild(TreeReference::ForSatellite(b));
  EXPECT_EQ(TreeTexts(), (Texts{"All Prog", "Satellite", "  1.A", "    All Channels"}));
}

TEST_F(NavigationTreeTest, SelectionGivesTheEditingContext) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(MakeSatellite(0, "A"));
  db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  window->RebuildTree();
  // The context follows what the item lists: the root lists satellites, a satellite lists
  // transponders, and the remaining items list programs.
  const struct {
    const char* item;
    SelectionContext context;
  } cases[] = {{"Satellite", SelectionContext::Satellite},
               {"1.A", SelectionContext::Transponder},
               {"All Channels", SelectionContext::Program},
               {"1_11000", SelectionContext::Program},
               {"All Prog", SelectionContext::Program}};
  for (const auto& c : cases) {
    SelectTreeItem(c.item);
    EXPECT_EQ(ContextOf(window->Tree()->SelectedReference()), c.context) << c.item;
  }
}

TEST_F(NavigationTreeTest, TabsSwitchProgramListsButKeepSatelliteAndTransponderTables) {
  ChannelDatabase& db = window->Database();
  db.AppendSatellite(MakeSatellite(0, "A"));
  db.AppendTransponder(MakeTransponder(0, 0, 11000000));
  db.AppendTransponder(MakeTransponder(0, 1, 12000000));
  // The TV program lies on the first transponder and the radio program on the second. A wrong tab
  // or a wrong item therefore gives a visibly different list.
  db.AppendProgram(ProgramListKind::Tv, MakeProgram(0, 0, "TV ONE"));
  ProgramRecord radio = MakeProgram(1, 0, "RADIO ONE");
  radio.SetRadio(1);
  db.AppendProgram(ProgramListKind::Radio, radio);
  window->RebuildTree();

  SelectTreeItem("1.A");
  // Tab 0 is TV and tab 1 is radio. With a satellite selected, the switch changes the remembered
  // program list but the transponder table stays.
  window->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(window->ShownProgramList(), ProgramListKind::Radio);
  EXPECT_EQ(ListColumns(), kTransponderColumnCount);
  EXPECT_EQ(Column(1), (Texts{"11000", "12000"}));

  SelectTreeItem("All Channels");
  // The radio tab chosen above is still in force, although it had no visible effect on the
  // transponder table.
  EXPECT_EQ(Column(4), (Texts{"RADIO ONE"}));
  window->Tabs()->setCurrentIndex(0);
  EXPECT_EQ(Column(4), (Texts{"TV ONE"}));

  SelectTreeItem("2_12000");
  // The TV tab is current and TV ONE lies on the other transponder, so the list is empty until the
  // radio tab is chosen.
  EXPECT_EQ(ListRows(), 0);
  window->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(Column(4), (Texts{"RADIO ONE"}));

  SelectTreeItem("Satellite");
  // Going back to TV must leave the satellite table in place too, with the satellite's name in
  // column 1.
  window->Tabs()->setCurrentIndex(0);
  EXPECT_EQ(ListColumns(), kSatelliteColumnCount);
  EXPECT_EQ(Column(1), (Texts{"A"}));
}

TEST_F(NavigationTreeTest, TabSwitchWithoutATreeClearsTheList) {
  // With an empty tree no item says what to list. The tab switch must still record the radio list
  // and leave the table without columns.
  window->Tree()->Empty();
  window->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(window->ShownProgramList(), ProgramListKind::Radio);
  EXPECT_EQ(ListColumns(), 0);
}

}  // namespace
}  // namespace tivane::testing
