// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"

namespace tivane {
namespace {

// Checks that the menus turn entries into command numbers and take their state from rules.
// WindowMenus gets two callbacks: one records the number of each triggered entry in `ran`, the
// other counts the requests for fresh states in `refreshes`. No real command runs from a menu; the
// registries in the tests hold empty actions and serve for their rules. `bar` has to be declared
// before `menus`, which is built on it.
class WindowMenusTest : public ::testing::Test {
 protected:
  WindowMenusTest()
      : menus(new WindowMenus(
            &bar, [this](int id) { ran.push_back(id); }, [this] { ++refreshes; })) {}

  QMenuBar bar;
  std::vector<int> ran;
  int refreshes = 0;
  WindowMenus* menus;  // owned by the bar
};

TEST_F(WindowMenusTest, AnEntryRunsItsCommandAndAPopupAsksForTheStatesFirst) {
  menus->Action(kCmdSave)->trigger();
  menus->Action(kCmdSortByName)->trigger();  // in the Sort submenu
  EXPECT_EQ(ran, (std::vector<int>{kCmdSave, kCmdSortByName}));
  // Emitted by hand, so the request for the states is tested without showing a popup.
  emit menus->MenuOf(kCmdSave)->aboutToShow();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(menus->Action(kCmdSeparator), nullptr);
}

TEST_F(WindowMenusTest, RulesEnableShowAndCheckTheEntries) {
  CommandRegistry commands;
  commands.Add(
      kCmdSave, [](const CommandState& state) { return state.hasCurrentFile; }, [] {});
  commands.Add(kCmdServiceMode, [] {}).checked = [](const CommandState& state) {
    return state.serviceMode;
  };
  commands.Add(kCmdSortTransponder, [] {}).checked =
      [](const CommandState& state) -> std::optional<bool> {
    // No value means no check mark at all, unlike false, which would leave a checkable entry
    // unchecked.
    if (!state.serviceMode) return std::nullopt;
    return true;
  };
  // The numbers come from the menu table itself, so an entry newly marked as service-only is
  // tested without a change here.
  std::vector<int> serviceOnly;
  for (const MenuPopup& popup : MainMenu()) {
    for (const MenuEntry& entry : popup.entries) {
      if (entry.serviceOnly) serviceOnly.push_back(entry.id);
    }
  }
  ASSERT_FALSE(serviceOnly.empty());
  // Entries without a command are left as they are, as Exit shows below, so each of these needs
  // one for its visibility to be set.
  for (int id : serviceOnly) commands.Add(id, [] {});

  // The same menus go through both states in turn, so what the first pass disabled or hid has to
  // come back in the second.
  for (const bool service : {false, true}) {
    CommandState state;
    state.serviceMode = service;
    state.hasCurrentFile = service;
    menus->Apply(commands, state);
    EXPECT_EQ(menus->Action(kCmdSave)->isEnabled(), service);
    for (int id : serviceOnly) EXPECT_EQ(menus->Action(id)->isVisible(), service) << id;
    EXPECT_TRUE(menus->Action(kCmdServiceMode)->isCheckable());
    EXPECT_EQ(menus->Action(kCmdServiceMode)->isChecked(), service);
    EXPECT_EQ(menus->Action(kCmdSortTransponder)->isCheckable(), service);
    EXPECT_EQ(menus->Action(kCmdSortTransponder)->isChecked(), service);
    EXPECT_TRUE(menus->Action(kCmdExit)->isEnabled()) << "an entry without a command is left";
  }
}

TEST_F(WindowMenusTest, RecentFilesHaveOneEntryPerFile) {
  QMenu* recent = menus->MenuOf(kCmdRecentFile0);
  menus->ShowRecentFiles({"/lists/a.DBM", "/lists/b.bin"});
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), "&1 /lists/a.DBM");
  EXPECT_EQ(recent->actions()[1]->text().toStdString(), "&2 /lists/b.bin");
  EXPECT_TRUE(recent->isEnabled());
  // Labels count from 1 but command numbers from 0: the entry "&2" runs kCmdRecentFile0 + 1.
  recent->actions()[1]->trigger();
  EXPECT_EQ(ran, std::vector<int>{kCmdRecentFile0 + 1});
  menus->ShowRecentFiles({});
  EXPECT_TRUE(recent->actions().isEmpty());
  EXPECT_FALSE(recent->isEnabled());
}

TEST_F(WindowMenusTest, AContextMenuTakesItsEntriesRulesAndCommands) {
  CommandRegistry commands;
  commands.Add(
      kCmdAdd, [](const CommandState& state) { return state.addHasPlace; }, [] {});
  commands.Add(kCmdEdit, [] {});
  CommandState state;
  state.addHasPlace = false;
  QWidget parent;
  QMenu* menu = menus->ContextMenu({{kCmdAdd, "&Add", false}, {kCmdEdit, "&Edit", false}}, commands,
                                   state, &parent);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  EXPECT_TRUE(menu->actions()[1]->isEnabled());
  // A context menu's entries report to the same callback as those of the bar, so the number ends
  // up in `ran`.
  menu->actions()[1]->trigger();
  EXPECT_EQ(ran, std::vector<int>{kCmdEdit});
}

}  // namespace
}  // namespace tivane
