// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include <QtGlobal>

namespace tivane {

const std::vector<MenuPopup>& MainMenu() {
  static const std::vector<MenuPopup> menu = {
      {"&File(&F)",
       {{kCmdOpenDbm, "&Open DBM File...", false},
        {kCmdOpenBin, "O&pen Bin File...", false},
        {kCmdImportSdx, "Import SatcoDX...", true},
        {kCmdSeparator, "", false},
        {kCmdSortTransponder, "Sort Transponder", false},
        {kCmdSave, "&Save", false},
        {kCmdSaveAs, "Save &As...", false},
        {kCmdSeparator, "", false},
        {kCmdMakeDefault, "Make Default", false},
        {kCmdExit, "&Exit", false}}},
      {"&Edit(&E)",
       {{kCmdAdd, "&Add", false},
        {kCmdDel, "&Del", false},
        {kCmdEdit, "&Edit", false},
        {kCmdDeletePrograms, "Delete programs", false},
        {kCmdCalculateElevation, "Calculate Elevation", false}}},
      {"&Transfer(&T)",
       {{kCmdToDvb, "&To DVB", false},
        {kCmdFromDvb, "&From DVB", false},
        {kCmdSeparator, "", false},
        {kCmdUpgradeSw, "&Upgrade SW", false},
        {kCmdSeparator, "", false},
        {kCmdCancelTransfer, "&Cancel transfer", false},
        {kCmdSeparator, "", false},
        {kCmdSelectComPort, "&Select COM port", false},
        {kCmdSeparator, "", false},
        {kCmdServiceMode, "Service mode", false}}},
      {"&Help(&H)", {{kCmdAbout, "&About Tivane", false}}},
  };
  return menu;
}

const std::vector<MenuAddition>& AddedMenuEntries() {
  static const std::vector<MenuAddition> additions = {
      {1,
       kCmdAdd,
       {{kCmdUndo, "&Undo", false}, {kCmdRedo, "&Redo", false}, {kCmdSeparator, "", false}}},
      {1,
       kCmdSeparator,
       {{kCmdSeparator, "", false},
        {kCmdFilter, "&Find...", false},
        {kCmdFindNext, "Find &next", false},
        {kCmdFindPrevious, "Find pre&vious", false},
        {kCmdFindDuplicates, "Find d&uplicates", false},
        {kCmdSeparator, "", false}}},
      {1,
       kCmdSeparator,
       {{kCmdSortByName, "Programs by &name", false},
        {kCmdSortByServiceId, "Programs by &service id", false},
        {kCmdSortByTransponder, "Programs by satellite and &transponder", false},
        {kCmdSortTranspondersByFrequency, "Transponders by &frequency", false},
        {kCmdSortSatellitesByPosition, "Satellites by &position (west to east)", false}},
       "S&ort"},
      {1,
       kCmdSeparator,
       {{kCmdMoveUp, "Move u&p", false},
        {kCmdMoveDown, "Move do&wn", false},
        {kCmdMoveToTop, "Move to top", false},
        {kCmdMoveToBottom, "Move to bottom", false},
        {kCmdMoveTo, "&Move to...", false},
        {kCmdSeparator, "", false},
        {kCmdApplyOrder, "Apply order from file...", false},
        {kCmdSeparator, "", false},
        {kCmdCheckList, QT_TRANSLATE_NOOP("CommandTable", "Check list..."), false}}},
      {2,
       kCmdUpgradeSw,
       {{kCmdVerifyAfterUpload, "Verify after upload", false},
        {kCmdBackUpBeforeUpload, "Back up the receiver before upload", false},
        {kCmdLimitSilentWaits, "Stop waiting for a silent receiver after 60 s", false},
        {kCmdSeparator, "", false}}},
      {0,
       kCmdMakeDefault,
       {{kCmdRestoreBackup, "Restore backup...", false},
        {kCmdCompareWithFile, "Compare with file...", false},
        {kCmdUpdateFromList, QT_TRANSLATE_NOOP("CommandTable", "Update from list..."), false},
        {kCmdSeparator, "", false}}},
      {2,
       kCmdServiceMode,
       {{kCmdServiceLog, QT_TRANSLATE_NOOP("CommandTable", "Service log..."), false},
        {kCmdSeparator, "", false}}},
      {0,
       kCmdExit,
       {{kCmdRecentFile0, "", false},
        {kCmdRecentFile0 + 1, "", false},
        {kCmdRecentFile0 + 2, "", false},
        {kCmdRecentFile0 + 3, "", false},
        {kCmdRecentFile0 + 4, "", false},
        {kCmdRecentFile0 + 5, "", false},
        {kCmdRecentFile0 + 6, "", false},
        {kCmdRecentFile0 + 7, "", false}},
       "Recent &files"},
  };
  return additions;
}

std::vector<const char*> CommandShortcuts(int id) {
  switch (id) {
    case kCmdOpenDbm:
      return {"Ctrl+O"};
    case kCmdSave:
      return {"Ctrl+S"};
    case kCmdSaveAs:
      return {"Ctrl+Shift+S"};
    case kCmdExit:
      return {"Ctrl+Q"};
    case kCmdAdd:
      return {"Ins"};
    case kCmdDel:
      return {"Del"};
    case kCmdEdit:
      return {"F2"};
    case kCmdUndo:
      return {"Ctrl+Z"};
    case kCmdRedo:
      return {"Ctrl+Shift+Z", "Ctrl+Y"};
    case kCmdFilter:
      return {"Ctrl+F"};
    case kCmdFindNext:
      return {"F3"};
    case kCmdFindPrevious:
      return {"Shift+F3"};
    case kCmdMoveUp:
      return {"Ctrl+Up"};
    case kCmdMoveDown:
      return {"Ctrl+Down"};
    case kCmdMoveToTop:
      return {"Ctrl+Shift+Home"};
    case kCmdMoveToBottom:
      return {"Ctrl+Shift+End"};
    case kCmdMoveTo:
      return {"Ctrl+M"};
    default:
      return {};
  }
}

const std::vector<MenuEntry>& ListContextMenu() {
  static const std::vector<MenuEntry> entries = {
      {kCmdLock, "Lock", false},
      {kCmdUnlock, "Unlock", false},
      {kCmdSkip, "Skip", false},
      {kCmdUnskip, "Do not skip", false},
      {kCmdScrambled, "Scrambled", false},
      {kCmdFree, "Free to air", false},
      {kCmdSeparator, "", false},
      {kCmdDel, "&Del", false},
      {kCmdEdit, "&Edit", false},
  };
  return entries;
}

const std::vector<MenuEntry>& TreeContextMenu() {
  static const std::vector<MenuEntry> entries = {
      {kCmdAdd, "&Add", false},
      {kCmdEdit, "&Edit", false},
      {kCmdDel, "&Del", false},
      {kCmdDeletePrograms, "Delete programs", false},
  };
  return entries;
}

const std::array<ToolButton, kToolButtonCount>& ToolButtons() {
  static const std::array<ToolButton, kToolButtonCount> buttons = {{
      {kCmdToDvb, "To DVB", false},
      {kCmdFromDvb, "From DVB", false},
      {kCmdUpgradeSw, "Upgrade SW", false},
      {kCmdCancelTransfer, "Cancel", true},
      {kCmdOpenDbm, "Open DBM", false},
      {kCmdOpenBin, "Open Bin", true},
      {kCmdAdd, "Add", false},
      {kCmdEdit, "Edit", false},
      {kCmdDel, "Del", true},
      {kCmdAbout, "About", false},
      {kCmdExit, "Exit", false},
  }};
  return buttons;
}

}  // namespace tivane
