// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include <QtGlobal>
#include <algorithm>

#include "app/AppTexts.h"
#include "formats/FileFormats.h"

namespace tivane {
namespace {

// One entry per format, the n-th running command `firstId` + n.
std::vector<MenuEntry> FormatEntries(int firstId, const std::vector<const FileFormat*>& formats) {
  std::vector<MenuEntry> entries;
  for (const FileFormat* format : formats) {
    // The size is read before the new entry goes in, so the numbers start at 0: with two entries
    // already there, the third format gets firstId + 2. CommandOf counts positions in the same
    // list, so leaving out or reordering formats here would part the menu from the commands.
    entries.push_back({firstId + static_cast<int>(entries.size()), format->DisplayName(), false,
                       true});
  }
  return entries;
}

// The inverse of FormatEntries: a format's position in the list gives its command, so the third
// one gives firstId + 2. The search compares addresses, so `format` has to be the very object the
// list points to; an equal copy is not found. A format outside the list yields firstId +
// formats.size(), one past the last entry's command, so ask only for a format of that list.
int CommandOf(int firstId, const std::vector<const FileFormat*>& formats,
              const FileFormat& format) {
  const auto at = std::find(formats.begin(), formats.end(), &format);
  return firstId + static_cast<int>(at - formats.begin());
}

}  // namespace

// Keeps the registry's order and its pointers, not copies of the formats. The order counts: a
// format's index here is its offset from kCmdImportList0, both in the Import menu's entries and in
// ImportCommand.
const std::vector<const FileFormat*>& ListImportFormats() {
  // The lambda lets a loop fill a vector that is const afterwards. It runs on the first call and
  // later calls get the same vector, so the import ids cannot shift while the program runs.
  static const std::vector<const FileFormat*> formats = [] {
    std::vector<const FileFormat*> imports;
    for (const FileFormat* format : FileFormats()) {
      if (format->Has(Capability::Reads | Capability::ChannelList)) imports.push_back(format);
    }
    return imports;
  }();
  return formats;
}

// Uses the same first id and the same list as the Import entries in AddedMenuEntries; changing one
// without the other would give a format the command of another. `format` must come from
// ListImportFormats.
int ImportCommand(const FileFormat& format) {
  return CommandOf(kCmdImportList0, ListImportFormats(), format);
}

// A format that can be both imported and exported has a separate index in each list: third to
// import and first to write, it has the commands kCmdImportList0 + 2 and kCmdExportList0.
int ExportCommand(const FileFormat& format) {
  return CommandOf(kCmdExportList0, WritingFormats(), format);
}

// AddedMenuEntries names these popups by index (0 File, 1 Edit, 2 Transfer), so a popup put before
// them shifts where the additions go. It also names places by command id, so entries such as
// kCmdSortTransponder, kCmdUpgradeSw and kCmdExit cannot be moved or removed without a look there.
// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as written; the lookup is left
// to the code that shows it.
const std::vector<MenuPopup>& MainMenu() {
  static const std::vector<MenuPopup> menu = {
      {QT_TRANSLATE_NOOP("Tivane", "&File(&F)"),
       {{kCmdOpenDbm, QT_TRANSLATE_NOOP("Tivane", "&Open DBM File..."), false},
        {kCmdOpenBin, QT_TRANSLATE_NOOP("Tivane", "O&pen Bin File..."), false},
        {kCmdImportSdx, QT_TRANSLATE_NOOP("Tivane", "Import SatcoDX..."), true},
        {kCmdSeparator, "", false},
        {kCmdSortTransponder, QT_TRANSLATE_NOOP("Tivane", "Sort Transponder"), false},
        {kCmdSave, QT_TRANSLATE_NOOP("Tivane", "&Save"), false},
        {kCmdSaveAs, QT_TRANSLATE_NOOP("Tivane", "Save &As..."), false},
        {kCmdSeparator, "", false},
        {kCmdMakeDefault, QT_TRANSLATE_NOOP("Tivane", "Make Default"), false},
        {kCmdExit, QT_TRANSLATE_NOOP("Tivane", "&Exit"), false}}},
      {QT_TRANSLATE_NOOP("Tivane", "&Edit(&E)"),
       {{kCmdAdd, QT_TRANSLATE_NOOP("Tivane", "&Add"), false},
        {kCmdDel, QT_TRANSLATE_NOOP("Tivane", "&Del"), false},
        {kCmdEdit, QT_TRANSLATE_NOOP("Tivane", "&Edit"), false},
        {kCmdDeletePrograms, QT_TRANSLATE_NOOP("Tivane", "Delete programs"), false},
        {kCmdCalculateElevation, QT_TRANSLATE_NOOP("Tivane", "Calculate Elevation"), false}}},
      {QT_TRANSLATE_NOOP("Tivane", "&Transfer(&T)"),
       {{kCmdToDvb, QT_TRANSLATE_NOOP("Tivane", "&To DVB"), false},
        {kCmdFromDvb, QT_TRANSLATE_NOOP("Tivane", "&From DVB"), false},
        {kCmdSeparator, "", false},
        {kCmdUpgradeSw, QT_TRANSLATE_NOOP("Tivane", "&Upgrade SW"), false},
        {kCmdSeparator, "", false},
        {kCmdCancelTransfer, QT_TRANSLATE_NOOP("Tivane", "&Cancel transfer"), false},
        {kCmdSeparator, "", false},
        {kCmdSelectComPort, QT_TRANSLATE_NOOP("Tivane", "&Select COM port"), false},
        {kCmdSeparator, "", false},
        {kCmdServiceMode, QT_TRANSLATE_NOOP("Tivane", "Service mode"), false}}},
      {QT_TRANSLATE_NOOP("Tivane", "&Help(&H)"),
       {{kCmdAbout, QT_TRANSLATE_NOOP("Tivane", "&About Tivane"), false}}},
  };
  return menu;
}

// Each addition names a popup by its index in MainMenu, a command that marks the place, the
// entries, and a title where they form a submenu: {1, kCmdAdd, ...} ties Undo and Redo to Add in
// the Edit popup. Import, Export and Print share the mark kCmdSortTransponder, so only their order
// in this list sets which comes first. Blocks carry their own separators, which have to be checked
// when a block is moved.
const std::vector<MenuAddition>& AddedMenuEntries() {
  // Built on the first call, when FormatEntries can ask for the format lists. The recent files
  // take eight consecutive ids from kCmdRecentFile0; their texts are empty because file names are
  // known only at run time.
  static const std::vector<MenuAddition> additions = {
      // File > Import, Export, Print and Export as PDF go above Sort Transponder's separator.
      {0, kCmdSortTransponder, FormatEntries(kCmdImportList0, ListImportFormats()),
       app_texts::kImportMenu, true},
      {0, kCmdSortTransponder, FormatEntries(kCmdExportList0, WritingFormats()),
       app_texts::kExportMenu, true},
      {0,
       kCmdSortTransponder,
       {{kCmdPrint, QT_TRANSLATE_NOOP("Tivane", "&Print..."), false},
        {kCmdExportPdf, QT_TRANSLATE_NOOP("Tivane", "Export as P&DF..."), false}},
       nullptr,
       true},
      {1,
       kCmdAdd,
       {{kCmdUndo, QT_TRANSLATE_NOOP("Tivane", "&Undo"), false},
        {kCmdRedo, QT_TRANSLATE_NOOP("Tivane", "&Redo"), false},
        {kCmdSeparator, "", false}}},
      {1,
       kCmdSeparator,
       {{kCmdSeparator, "", false},
        {kCmdFilter, QT_TRANSLATE_NOOP("Tivane", "&Find..."), false},
        {kCmdFindNext, QT_TRANSLATE_NOOP("Tivane", "Find &next"), false},
        {kCmdFindPrevious, QT_TRANSLATE_NOOP("Tivane", "Find pre&vious"), false},
        {kCmdFindDuplicates, QT_TRANSLATE_NOOP("Tivane", "Find d&uplicates"), false},
        {kCmdSeparator, "", false}}},
      {1,
       kCmdSeparator,
       {{kCmdSortByName, QT_TRANSLATE_NOOP("Tivane", "Programs by &name"), false},
        {kCmdSortByServiceId, QT_TRANSLATE_NOOP("Tivane", "Programs by &service id"), false},
        {kCmdSortByTransponder,
         QT_TRANSLATE_NOOP("Tivane", "Programs by satellite and &transponder"), false},
        {kCmdSortTranspondersByFrequency, QT_TRANSLATE_NOOP("Tivane", "Transponders by &frequency"),
         false},
        {kCmdSortSatellitesByPosition,
         QT_TRANSLATE_NOOP("Tivane", "Satellites by &position (west to east)"), false}},
       QT_TRANSLATE_NOOP("Tivane", "S&ort")},
      {1,
       kCmdSeparator,
       {{kCmdMoveUp, QT_TRANSLATE_NOOP("Tivane", "Move u&p"), false},
        {kCmdMoveDown, QT_TRANSLATE_NOOP("Tivane", "Move do&wn"), false},
        {kCmdMoveToTop, QT_TRANSLATE_NOOP("Tivane", "Move to top"), false},
        {kCmdMoveToBottom, QT_TRANSLATE_NOOP("Tivane", "Move to bottom"), false},
        {kCmdMoveTo, QT_TRANSLATE_NOOP("Tivane", "&Move to..."), false},
        {kCmdSeparator, "", false},
        {kCmdApplyOrder, QT_TRANSLATE_NOOP("Tivane", "Apply order from file..."), false},
        {kCmdSeparator, "", false},
        {kCmdCheckList, QT_TRANSLATE_NOOP("Tivane", "Check list..."), false}}},
      {2,
       kCmdUpgradeSw,
       {{kCmdVerifyAfterUpload, QT_TRANSLATE_NOOP("Tivane", "Verify after upload"), false},
        {kCmdBackUpBeforeUpload, QT_TRANSLATE_NOOP("Tivane", "Back up the receiver before upload"),
         false},
        {kCmdLimitSilentWaits,
         QT_TRANSLATE_NOOP("Tivane", "Stop waiting for a silent receiver after 60 s"), false},
        {kCmdSeparator, "", false}}},
      {0,
       kCmdMakeDefault,
       {{kCmdRestoreBackup, QT_TRANSLATE_NOOP("Tivane", "Restore backup..."), false},
        {kCmdCompareWithFile, QT_TRANSLATE_NOOP("Tivane", "Compare with file..."), false},
        {kCmdUpdateFromList, QT_TRANSLATE_NOOP("Tivane", "Update from list..."), false},
        {kCmdSeparator, "", false}}},
      {2,
       kCmdServiceMode,
       {{kCmdServiceLog, QT_TRANSLATE_NOOP("Tivane", "Service log..."), false},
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
       QT_TRANSLATE_NOOP("Tivane", "Recent &files")},
  };
  return additions;
}

// The texts are string literals, so the pointers stay valid after the returned vector is gone.
std::vector<const char*> CommandShortcuts(int id) {
  switch (id) {
    case kCmdOpenDbm:
      return {"Ctrl+O"};
    case kCmdSave:
      return {"Ctrl+S"};
    case kCmdSaveAs:
      return {"Ctrl+Shift+S"};
    case kCmdPrint:
      return {"Ctrl+P"};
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
    // The one command with two shortcuts, as both are in common use for Redo; this is why the
    // function returns a list.
    case kCmdRedo:
      return {"Ctrl+Shift+Z", "Ctrl+Y"};
    case kCmdFilter:
      return {"Ctrl+F"};
    case kCmdFindNext:
      return {"F3"};
    case kCmdFindPrevious:
      return {"Shift+F3"};
    // Plain Up and Down already move the current row in a Qt item view, so moving the records
    // themselves takes Ctrl.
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
    // Also reached by the numbered import, export and recent file commands. `id` is a plain int,
    // so the compiler does not point out a new command that was given no case.
    default:
      return {};
  }
}

// Del and Edit have the ids of the Edit popup, so one registration serves both menus with the same
// enable rule. The favourite groups are not in this table; their texts in AppTexts take the
// group's number as %1.
const std::vector<MenuEntry>& ListContextMenu() {
  static const std::vector<MenuEntry> entries = {
      {kCmdLock, QT_TRANSLATE_NOOP("Tivane", "Lock"), false},
      {kCmdUnlock, QT_TRANSLATE_NOOP("Tivane", "Unlock"), false},
      {kCmdSkip, QT_TRANSLATE_NOOP("Tivane", "Skip"), false},
      {kCmdUnskip, QT_TRANSLATE_NOOP("Tivane", "Do not skip"), false},
      {kCmdScrambled, QT_TRANSLATE_NOOP("Tivane", "Scrambled"), false},
      {kCmdFree, QT_TRANSLATE_NOOP("Tivane", "Free to air"), false},
      {kCmdSeparator, "", false},
      {kCmdDel, QT_TRANSLATE_NOOP("Tivane", "&Del"), false},
      {kCmdEdit, QT_TRANSLATE_NOOP("Tivane", "&Edit"), false},
  };
  return entries;
}

// These four are also in the Edit popup with the same ids and texts, so a text changed in one
// place has to be changed in the other, or the same command gets two names.
const std::vector<MenuEntry>& TreeContextMenu() {
  static const std::vector<MenuEntry> entries = {
      {kCmdAdd, QT_TRANSLATE_NOOP("Tivane", "&Add"), false},
      {kCmdEdit, QT_TRANSLATE_NOOP("Tivane", "&Edit"), false},
      {kCmdDel, QT_TRANSLATE_NOOP("Tivane", "&Del"), false},
      {kCmdDeletePrograms, QT_TRANSLATE_NOOP("Tivane", "Delete programs"), false},
  };
  return entries;
}

// kToolButtonCount has to match the rows below: one row too many does not compile, but one too few
// does, and leaves a last button without a command or text of its own.
const std::array<ToolButton, kToolButtonCount>& ToolButtons() {
  static const std::array<ToolButton, kToolButtonCount> buttons = {{
      {kCmdToDvb, QT_TRANSLATE_NOOP("Tivane", "To DVB"), false},
      {kCmdFromDvb, QT_TRANSLATE_NOOP("Tivane", "From DVB"), false},
      {kCmdUpgradeSw, QT_TRANSLATE_NOOP("Tivane", "Upgrade SW"), false},
      {kCmdCancelTransfer, QT_TRANSLATE_NOOP("Tivane", "Cancel"), true},
      {kCmdOpenDbm, QT_TRANSLATE_NOOP("Tivane", "Open DBM"), false},
      {kCmdOpenBin, QT_TRANSLATE_NOOP("Tivane", "Open Bin"), true},
      {kCmdAdd, QT_TRANSLATE_NOOP("Tivane", "Add"), false},
      {kCmdEdit, QT_TRANSLATE_NOOP("Tivane", "Edit"), false},
      {kCmdDel, QT_TRANSLATE_NOOP("Tivane", "Del"), true},
      {kCmdAbout, QT_TRANSLATE_NOOP("Tivane", "About"), false},
      {kCmdExit, QT_TRANSLATE_NOOP("Tivane", "Exit"), false},
  }};
  return buttons;
}

}  // namespace tivane
