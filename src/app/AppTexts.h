// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window itself shows, in one place. The menus and the toolbar are in
// CommandTable, the service commands' prompts in ServiceTexts.h.
#pragma once

#include <array>

#include "common/Version.h"

namespace tivane::app_texts {

// The window caption: "Tivane_" and the version.
constexpr const char* kCaption = "Tivane_" TIVANE_VERSION;
// The window title's name for data not saved to any file yet (a list imported into an empty
// window, a satellite added to nothing).
constexpr const char* kUnsavedTitle = "(unsaved)";
// The title of every message box.
constexpr const char* kMessageTitle = "Tivane";

// The status bar's counts; %1 is the number.
constexpr std::array<const char*, 4> kCountFormats = {"Sat:%1", "Tp:%1", "TV:%1", "Radio:%1"};

// The tabs over the tree and the tree's fixed items.
constexpr const char* kTvTab = "TV";
constexpr const char* kRadioTab = "Radio";
// What a screen reader calls the tree, the list and the status bar's progress.
constexpr const char* kTreeAccessibleName = "Satellites and transponders";
constexpr const char* kListAccessibleName = "Channel list";
constexpr const char* kProgressAccessibleName = "Progress";
constexpr const char* kAllProg = "All Prog";
constexpr const char* kSatelliteRoot = "Satellite";
constexpr const char* kAllChannels = "All Channels";

// The editor's command line (--help).
constexpr const char* kCommandLineDescription = "Tivane channel-list editor";
constexpr const char* kHelpOption = "Print these options.";
constexpr const char* kVersionOption = "Print the version.";
constexpr const char* kServiceOption =
    "Service mode: offer the transfers, Open Bin File, Sort Transponder, Make Default and the "
    "SatcoDX import.";
constexpr const char* kSettingsOption =
    "Remember recent files, folders, the COM port and the window in FILE instead of the user's "
    "settings (a fresh start with a new FILE).";
constexpr const char* kFileArgument =
    "A DBM, DB, CL or image file to open, or a channel list to import, at start.";
constexpr const char* kTooManyFiles = "Give at most one FILE.";

// Del or Edit without a selected row.
constexpr const char* kSelectFirst = "Sel one item first.";

// Edit > Undo and Redo, with the name of the step they take back or repeat.
constexpr const char* kUndo = "&Undo";
constexpr const char* kRedo = "&Redo";
constexpr const char* kUndoStep = "&Undo %s";
constexpr const char* kRedoStep = "&Redo %s";

// Verbs and names of the steps ("Delete 3 programs").
constexpr const char* kStepAdd = "Add";
constexpr const char* kStepEdit = "Edit";
constexpr const char* kStepDelete = "Delete";
constexpr const char* kStepMove = "Move";
constexpr const char* kStepAddDbmFile = "Add DBM file";
constexpr const char* kStepImportSdx = "Import SatcoDX";
constexpr const char* kStepSortTransponder = "Sort Transponder";
constexpr const char* kStepRenumber = "Renumber";
constexpr const char* kStepSortByName = "Sort programs by name";
constexpr const char* kStepSortByServiceId = "Sort programs by service id";
constexpr const char* kStepSortByTransponder = "Sort programs by transponder";
constexpr const char* kStepSortTransponders = "Sort transponders by frequency";
constexpr const char* kStepSortSatellites = "Sort satellites by position";
constexpr const char* kStepApplyOrder = "Apply order from file";
constexpr const char* kStepImportList = "Import %s";
constexpr const char* kStepOtherChange = "Change";
constexpr const char* kStepRestoreBackup = "Restore backup";
// A bulk change: "Lock 3 programs", "Set Fav2 on 3 programs".
constexpr const char* kStepLock = "Lock";
constexpr const char* kStepUnlock = "Unlock";
constexpr const char* kStepSkip = "Skip";
constexpr const char* kStepUnskip = "Unskip";
constexpr const char* kStepScrambled = "Mark scrambled";
constexpr const char* kStepFree = "Mark free";
constexpr const char* kStepFavouriteSet = "Set Fav%d on";
constexpr const char* kStepFavouriteClear = "Clear Fav%d on";

// Context menu of the list: the favourite groups.
constexpr const char* kFavourites = "Favourites";
constexpr const char* kFavouriteSet = "Set Fav%1";
constexpr const char* kFavouriteClear = "Clear Fav%1";

// Find duplicates, Move to and Apply order.
constexpr const char* kDuplicatesFound = "%d duplicates selected";
constexpr const char* kNoDuplicates = "No duplicates found";
constexpr const char* kMoveToTitle = "Move to";
constexpr const char* kMoveToLabel = "Position (1 - %d):";
constexpr const char* kApplyOrderTitle = "Apply order from file";

// Restore backup, Compare with file and the recovery of unsaved work.
constexpr const char* kRestoreRecovered =
    "Tivane was closed without saving the changes to %1 (%2). Restore them?";
constexpr const char* kUnnamedList = "a new list";
constexpr const char* kNoCurrentFileToRestore = "Open or save a file first: backups are kept per file.";
constexpr const char* kNoBackupsOf = "There is no backup of %1 yet.";
constexpr const char* kCompareOpenTitle = "Compare with file";
constexpr const char* kRecoveryCopyFailed = "The recovery copy of the changes could not be written: %1";

// File > Import and File > Export.
constexpr const char* kImportMenu = "&Import";
constexpr const char* kExportMenu = "E&xport";

}  // namespace tivane::app_texts
