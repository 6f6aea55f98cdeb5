// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include <gtest/gtest.h>

#include <string>

namespace tivane {
namespace {

TEST(CommandTable, MenuPopupsCarryTheirEntriesInOrder) {
  const auto& menu = MainMenu();
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_STREQ(menu[0].title, "&File(&F)");
  EXPECT_STREQ(menu[1].title, "&Edit(&E)");
  EXPECT_STREQ(menu[2].title, "&Transfer(&T)");
  EXPECT_STREQ(menu[3].title, "&Help(&H)");
  std::string file;
  for (const MenuEntry& e : menu[0].entries) {
    if (!e.serviceOnly) file += std::string(e.id ? e.text : "-") + "|";
  }
  EXPECT_EQ(file,
            "&Open DBM File...|O&pen Bin File...|-|Sort Transponder|&Save|Save &As...|-|"
            "Make Default|&Exit|");
  std::string edit;
  for (const MenuEntry& e : menu[1].entries) edit += std::to_string(e.id) + e.text + "|";
  EXPECT_EQ(edit, "32776&Add|32777&Del|32778&Edit|32824Delete programs|32825Calculate Elevation|");
  std::string transfer;
  for (const MenuEntry& e : menu[2].entries) transfer += std::string(e.id ? e.text : "-") + "|";
  EXPECT_EQ(transfer,
            "&To DVB|&From DVB|-|&Upgrade SW|-|&Cancel transfer|-|&Select COM port|-|"
            "Service mode|");
  ASSERT_EQ(menu[3].entries.size(), 1u);
  EXPECT_EQ(menu[3].entries[0].id, kCmdAbout);
  EXPECT_STREQ(menu[3].entries[0].text, "&About Tivane");
}

TEST(CommandTable, ToolbarHasElevenButtonsWithSeparatorsAfterCancelOpenBinAndDel) {
  std::string buttons;
  for (const ToolButton& b : ToolButtons()) {
    buttons += std::to_string(b.id) + " " + b.text + (b.separatorAfter ? " |" : "") + ";";
  }
  EXPECT_EQ(buttons,
            "32784 To DVB;32785 From DVB;32786 Upgrade SW;32787 Cancel |;32783 Open DBM;"
            "32788 Open Bin |;32776 Add;32778 Edit;32777 Del |;32771 About;32780 Exit;");
}

struct RuleCase {
  const char* name;
  CommandState state;
  // Expected menu states of Open DBM, Open Bin, Sort Transponder, Save, Save As, Make Default,
  // To DVB, From DVB, Upgrade SW, Cancel transfer, Select COM port, Import SatcoDX.
  const char* menu;
  // Expected toolbar states in button order ('1' enabled).
  const char* toolbar;
};

TEST(CommandTable, EnableRules) {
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
  for (const RuleCase& c : cases) {
    std::string menu;
    for (int id : menuIds) menu += MenuEnabled(id, c.state).value_or(true) ? '1' : '0';
    EXPECT_EQ(menu, c.menu) << c.name;
    std::string toolbar;
    for (const ToolButton& b : ToolButtons()) {
      toolbar += ToolButtonEnabled(b.id, c.state) ? '1' : '0';
    }
    EXPECT_EQ(toolbar, c.toolbar) << c.name;
  }
}

TEST(CommandTable, EntriesWithoutARuleKeepTheirState) {
  for (int id : {kCmdExit, kCmdAdd, kCmdDel, kCmdEdit, kCmdDeletePrograms, kCmdCalculateElevation,
                 kCmdAbout, kCmdServiceMode}) {
    EXPECT_FALSE(MenuEnabled(id, CommandState{}).has_value()) << id;
  }
}

}  // namespace
}  // namespace tivane
