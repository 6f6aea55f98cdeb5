// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: ids and their menu, context menu and toolbar entries.
#pragma once

#include <array>
#include <vector>

namespace tivane {

class FileFormat;

// The entries of File > Recent files.
constexpr int kRecentFileEntries = 8;

// Command ids of menu 136, the toolbar and the window's private commands.
enum CommandId : int {
  kCmdSeparator = 0,
  kCmdAbout = 32771,
  kCmdExit = 32780,
  kCmdSelectComPort = 32781,
  kCmdOpenDbm = 32783,
  kCmdToDvb = 32784,
  kCmdFromDvb = 32785,
  kCmdUpgradeSw = 32786,
  kCmdCancelTransfer = 32787,
  kCmdOpenBin = 32788,
  kCmdSave = 32789,
  kCmdSaveAs = 32790,
  kCmdAdd = 32776,
  kCmdDel = 32777,
  kCmdEdit = 32778,
  kCmdMakeDefault = 32820,
  kCmdMenuBarBlank = 32822,
  kCmdSortTransponder = 32823,
  kCmdDeletePrograms = 32824,
  kCmdCalculateElevation = 32825,
  kCmdServiceMode = 32840,  // this program's own: makes the switched-off commands reachable
  kCmdImportSdx = 1011,

  // The commands that keep lists safe, which this program adds.
  kCmdRestoreBackup = 32900,
  kCmdCompareWithFile,
  kCmdVerifyAfterUpload,
  kCmdBackUpBeforeUpload,
  kCmdLimitSilentWaits,

  // The editing commands this program adds to the specified ones.
  kCmdUndo = 33001,
  kCmdRedo,
  kCmdFilter,
  kCmdFindNext,
  kCmdFindPrevious,
  kCmdFindDuplicates,
  kCmdSortByName,
  kCmdSortByServiceId,
  kCmdSortByTransponder,
  kCmdSortTranspondersByFrequency,
  kCmdSortSatellitesByPosition,
  kCmdMoveUp,
  kCmdMoveDown,
  kCmdMoveToTop,
  kCmdMoveToBottom,
  kCmdMoveTo,
  kCmdApplyOrder,
  kCmdRecentFile0,  // the entries of File > Recent files
  kCmdLock = kCmdRecentFile0 + kRecentFileEntries,
  kCmdUnlock,
  kCmdSkip,
  kCmdUnskip,
  kCmdScrambled,
  kCmdFree,
  kCmdFavouriteSet1,  // Fav1 to Fav8: set, then clear
  kCmdFavouriteClear1 = kCmdFavouriteSet1 + 8,
  kCmdFavouriteEnd = kCmdFavouriteClear1 + 8,

  // The technician's commands: checking a list, updating its transponders, the service log.
  kCmdCheckList = 33100,
  kCmdUpdateFromList,
  kCmdServiceLog,

  // File > Print... and Export as PDF..., then File > Import's and Export's entries: one per
  // format, the n-th of ListImportFormats() and of WritingFormats().
  kCmdPrint = 33200,
  kCmdExportPdf,
  kCmdImportList0 = 33300,
  kCmdExportList0 = 33400,
};

// The formats File > Import offers (the channel lists that are read), in menu order.
const std::vector<const FileFormat*>& ListImportFormats();
// The commands that import a list of `format` and export the data in it.
int ImportCommand(const FileFormat& format);
int ExportCommand(const FileFormat& format);

struct MenuEntry {
  int id;            // kCmdSeparator for a separator
  const char* text;  // with its mnemonic
  bool serviceOnly;  // shown only in service mode
  // The entry opens a dialog: "..." follows its translated text (a format's display name).
  bool opensDialog = false;
};

struct MenuPopup {
  const char* title;
  std::vector<MenuEntry> entries;
};

// The popups of menu 136 in order; the blank menu-bar entry 32822 follows them.
const std::vector<MenuPopup>& MainMenu();

// Entries this program adds to a popup of menu 136: in front of the entry `beforeId` (of the
// separator above it when `aboveSeparator`), or at the end when it is kCmdSeparator. An entry
// with `submenu` set opens that popup instead; a submenu's entries without a mnemonic get one.
struct MenuAddition {
  int popup;  // index into MainMenu()
  int beforeId;
  std::vector<MenuEntry> entries;
  const char* submenu = nullptr;
  bool aboveSeparator = false;
};
const std::vector<MenuAddition>& AddedMenuEntries();

// The keys of a command, the first one shown in its menu entry; empty for none.
std::vector<const char*> CommandShortcuts(int id);

// The list's context menu (bulk changes first, then Delete and Edit) and the tree's.
const std::vector<MenuEntry>& ListContextMenu();
const std::vector<MenuEntry>& TreeContextMenu();

struct ToolButton {
  int id;
  const char* text;
  bool separatorAfter;
};

constexpr int kToolButtonCount = 11;
// The toolbar's buttons in order, button n showing image n.
const std::array<ToolButton, kToolButtonCount>& ToolButtons();

}  // namespace tivane
