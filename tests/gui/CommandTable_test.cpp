// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include <gtest/gtest.h>

#include <string>

namespace tivane {
namespace {

// Pins the static menu and toolbar tables by joining each one into a single string, so that a
// changed text, order or separator fails one comparison. An entry with id 0 is a separator and is
// written as "-". The File menu leaves out its service-only entries before comparing, while the
// other menus are compared whole.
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
  // The ids are part of this string, so renumbering a command fails here even if its text stays.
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

// A separator belongs to the button before it and is written as " |", as in "32787 Cancel |;". The
// buttons keep their own ids and order, with Cancel before Open DBM.
TEST(CommandTable, ToolbarHasElevenButtonsWithSeparatorsAfterCancelOpenBinAndDel) {
  std::string buttons;
  for (const ToolButton& b : ToolButtons()) {
    buttons += std::to_string(b.id) + " " + b.text + (b.separatorAfter ? " |" : "") + ";";
  }
  EXPECT_EQ(buttons,
            "32784 To DVB;32785 From DVB;32786 Upgrade SW;32787 Cancel |;32783 Open DBM;"
            "32788 Open Bin |;32776 Add;32778 Edit;32777 Del |;32771 About;32780 Exit;");
}

}  // namespace
}  // namespace tivane
