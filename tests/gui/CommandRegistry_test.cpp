// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/CommandTable.h"
#include "formats/FileFormats.h"

namespace tivane::testing {
namespace {

// Checks the command registry alone first, then the enable rules that the main window registers in
// it. The rules are asked through Enabled() with a hand-made CommandState, so a transfer, service
// mode or an undo history is only a flag here and nothing has to run. The table-driven tests join
// the answers into a string of '1' and '0', one digit per command in the order of an id list, and
// compare it with the expected string. That list and the strings must therefore be changed
// together.
TEST(CommandRegistry, FindsWhatWasRegisteredAndNothingElse) {
  CommandRegistry commands;
  int runs = 0;
  // Add() returns the stored command, so a flag set on the result is what Find() sees later. The
  // action holds a reference to `runs`, which has to outlive the calls.
  commands.Add(7, WhileTransferring, [&runs] { ++runs; }).recorded = false;
  const Command* command = commands.Find(7);
  ASSERT_NE(command, nullptr);
  command->run();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(command->recorded);
  CommandState state;
  EXPECT_FALSE(commands.Enabled(7, state));
  state.transferring = true;
  EXPECT_TRUE(commands.Enabled(7, state));
  EXPECT_EQ(commands.Find(8), nullptr);
  EXPECT_FALSE(commands.Enabled(8, state)) << "an unregistered command is never enabled";
}

using CommandRulesTest = MainWindowTest;

// Every entry of the menus, the context menus and the toolbar reaches a registered command.
TEST_F(CommandRulesTest, EveryEntryHasACommand) {
  // Duplicates do no harm here, since each id is only looked up. A new menu or button table has to
  // be added to this collection, or its entries go unchecked.
  std::vector<int> ids;
  for (const MenuPopup& popup : MainMenu()) {
    for (const MenuEntry& entry : popup.entries) ids.push_back(entry.id);
  }
  for (const MenuAddition& addition : AddedMenuEntries()) {
    for (const MenuEntry& entry : addition.entries) ids.push_back(entry.id);
  }
  for (const MenuEntry& entry : ListContextMenu()) ids.push_back(entry.id);
  for (const MenuEntry& entry : TreeContextMenu()) ids.push_back(entry.id);
  for (const ToolButton& button : ToolButtons()) ids.push_back(button.id);
  // The favourite sets take a run of consecutive ids, and kCmdFavouriteEnd is one past the last of
  // them.
  for (int id = kCmdFavouriteSet1; id < kCmdFavouriteEnd; ++id) ids.push_back(id);
  for (int id : ids) {
    // Separators share the entry tables with real commands but have nothing to run.
    if (id == kCmdSeparator) continue;
    EXPECT_NE(window->Commands().Find(id), nullptr) << id;
  }
}

// The state is filled by position, so a new or moved member in CommandState shifts the meaning of
// every case without a compile error.
struct RuleCase {
  const char* name;
  CommandState state;
  // Expected menu states of Open DBM, Open Bin, Sort Transponder, Save, Save As, Make Default,
  // To DVB, From DVB, Upgrade SW, Cancel transfer, Select COM port, Import SatcoDX.
  const char* menu;
  // Expected toolbar states in button order ('1' enabled).
  const char* toolbar;
};

// In "service mode" the menu string 111001111011 has Save, Save As and Cancel transfer off and the
// rest on. With a transfer running as well it becomes 100110000100: the commands that service mode
// had added go off again and Cancel transfer comes on, just as without service mode.
TEST_F(CommandRulesTest, EnableRules) {
  const RuleCase cases[] = {
      {"start", {false, false, false, false}, "100000000000", "00001011111"},
      {"file opened", {true, true, false, false}, "100110000000", "00001011111"},
      {"satellites only", {false, true, false, false}, "100010000000", "00001011111"},
      {"transfer running", {true, true, true, false}, "100110000100", "00011011111"},
      {"service mode", {false, false, false, true}, "111001111011", "11101111111"},
      {"service transfer", {true, true, true, true}, "100110000100", "00011011111"},
  };
  const int menuIds[] = {kCmdOpenDbm,   kCmdOpenBin,        kCmdSortTransponder, kCmdSave,
                         kCmdSaveAs,    kCmdMakeDefault,    kCmdToDvb,           kCmdFromDvb,
                         kCmdUpgradeSw, kCmdCancelTransfer, kCmdSelectComPort,   kCmdImportSdx};
  const CommandRegistry& commands = window->Commands();
  for (const RuleCase& c : cases) {
    std::string menu;
    for (int id : menuIds) menu += commands.Enabled(id, c.state) ? '1' : '0';
    EXPECT_EQ(menu, c.menu) << c.name;
    std::string toolbar;
    for (const ToolButton& b : ToolButtons())
      toolbar += commands.Enabled(b.id, c.state) ? '1' : '0';
    EXPECT_EQ(toolbar, c.toolbar) << c.name;
  }
}

// Both states differ from the default only in this flag. The rule table above leaves it at its
// default and expects the Add button enabled, so the default has to be true.
TEST_F(CommandRulesTest, AddNeedsAPlaceForTheNewRecord) {
  for (const bool place : {true, false}) {
    CommandState state;
    state.addHasPlace = place;
    EXPECT_EQ(window->Commands().Enabled(kCmdAdd, state), place);
  }
}

// The two states are opposites in their first four flags, so a rule added to one of these commands
// by mistake shows up in at least one of them if it depends on a single one of those flags.
TEST_F(CommandRulesTest, EntriesWithoutARuleAreEnabledInEveryState) {
  const CommandState states[] = {{}, {true, true, true, true, false}};
  for (int id : {kCmdExit, kCmdDel, kCmdEdit, kCmdDeletePrograms, kCmdCalculateElevation, kCmdAbout,
                 kCmdServiceMode}) {
    for (const CommandState& state : states)
      EXPECT_TRUE(window->Commands().Enabled(id, state)) << id;
  }
}

// Import, Export, Print and Export as PDF wait while a transfer runs.
TEST_F(CommandRulesTest, ListFileCommandsWaitForATransfer) {
  // The ids of the format commands are derived from the format lists, so a newly added format is
  // covered without a change here.
  std::vector<int> ids = {kCmdPrint, kCmdExportPdf};
  for (const FileFormat* format : ListImportFormats()) ids.push_back(ImportCommand(*format));
  for (const FileFormat* format : WritingFormats()) ids.push_back(ExportCommand(*format));
  CommandState idle, transferring;
  transferring.transferring = true;
  for (int id : ids) {
    EXPECT_TRUE(window->Commands().Enabled(id, idle)) << id;
    EXPECT_FALSE(window->Commands().Enabled(id, transferring)) << id;
  }
}

struct ViewRuleCase {
  const char* name;
  ShownTable shown;
  bool transferring;
  bool canUndo;
  bool canRedo;
  // Expected states of Undo, Redo, the three program sorts, Transponders by frequency,
  // Satellites by position, Find duplicates and Apply order from file.
  const char* expected;
};

// Undo and Redo follow their own flags, while a sort needs its own table on show. For
// "transponders" with only a redo step, 010001011 means Redo, the frequency sort, Find duplicates
// and Apply order. Find duplicates is off for satellites, and a running transfer turns off all
// nine even when both history flags are set.
TEST_F(CommandRulesTest, UndoAndTheSortsFollowTheHistoryAndTheTableOnShow) {
  const ViewRuleCase cases[] = {
      {"nothing shown", ShownTable::None, false, false, false, "000000001"},
      {"programs", ShownTable::Programs, false, true, false, "101110011"},
      {"transponders", ShownTable::Transponders, false, false, true, "010001011"},
      {"satellites", ShownTable::Satellites, false, true, true, "110000101"},
      {"programs while transferring", ShownTable::Programs, true, true, true, "000000000"},
  };
  const int ids[] = {kCmdUndo,
                     kCmdRedo,
                     kCmdSortByName,
                     kCmdSortByServiceId,
                     kCmdSortByTransponder,
                     kCmdSortTranspondersByFrequency,
                     kCmdSortSatellitesByPosition,
                     kCmdFindDuplicates,
                     kCmdApplyOrder};
  for (const ViewRuleCase& c : cases) {
    CommandState state;
    state.shown = c.shown;
    state.transferring = c.transferring;
    state.canUndo = c.canUndo;
    state.canRedo = c.canRedo;
    std::string enabled;
    for (int id : ids) enabled += window->Commands().Enabled(id, state) ? '1' : '0';
    EXPECT_EQ(enabled, c.expected) << c.name;
  }
}

// Opening a file and locking count as recorded steps just like adding a record or sorting.
TEST_F(CommandRulesTest, UndoAndRedoAreNoStepsOfTheirOwn) {
  for (int id : {kCmdUndo, kCmdRedo}) EXPECT_FALSE(window->Commands().Find(id)->recorded) << id;
  for (int id : {kCmdAdd, kCmdOpenDbm, kCmdSortByName, kCmdLock}) {
    EXPECT_TRUE(window->Commands().Find(id)->recorded) << id;
  }
}

}  // namespace
}  // namespace tivane::testing
