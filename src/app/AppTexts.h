// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window itself shows, in one place. The menus and the toolbar are in
// CommandTable, the service commands' prompts in ServiceTexts.h.
#pragma once

#include <QtGlobal>
#include <array>

#include "common/Version.h"

namespace tivane::app_texts {

// The window caption: "Tivane_" and the version.
constexpr const char* kCaption = "Tivane_" TIVANE_VERSION;
// The window title's name for data not saved to any file yet (a list imported into an empty
// window, a satellite added to nothing).
constexpr const char* kUnsavedTitle = QT_TRANSLATE_NOOP("Tivane", "(unsaved)");
// The title of every message box.
constexpr const char* kMessageTitle = "Tivane";

// The status bar's counts; %1 is the number.
constexpr std::array<const char*, 4> kCountFormats = {
    QT_TRANSLATE_NOOP("Tivane", "Sat:%1"), QT_TRANSLATE_NOOP("Tivane", "Tp:%1"),
    QT_TRANSLATE_NOOP("Tivane", "TV:%1"), QT_TRANSLATE_NOOP("Tivane", "Radio:%1")};

// The tabs over the tree and the tree's fixed items.
constexpr const char* kTvTab = QT_TRANSLATE_NOOP("Tivane", "TV");
constexpr const char* kRadioTab = QT_TRANSLATE_NOOP("Tivane", "Radio");
// What a screen reader calls the tree, the list and the status bar's progress.
constexpr const char* kTreeAccessibleName =
    QT_TRANSLATE_NOOP("Tivane", "Satellites and transponders");
constexpr const char* kListAccessibleName = QT_TRANSLATE_NOOP("Tivane", "Channel list");
constexpr const char* kProgressAccessibleName = QT_TRANSLATE_NOOP("Tivane", "Progress");
constexpr const char* kAllProg = QT_TRANSLATE_NOOP("Tivane", "All Prog");
constexpr const char* kSatelliteRoot = QT_TRANSLATE_NOOP("Tivane", "Satellite");
constexpr const char* kAllChannels = QT_TRANSLATE_NOOP("Tivane", "All Channels");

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
constexpr const char* kSelectFirst = QT_TRANSLATE_NOOP("Tivane", "Sel one item first.");

// Edit > Undo and Redo, with the name of the step they take back or repeat.
constexpr const char* kUndo = QT_TRANSLATE_NOOP("Tivane", "&Undo");
constexpr const char* kRedo = QT_TRANSLATE_NOOP("Tivane", "&Redo");
constexpr const char* kUndoStep = QT_TRANSLATE_NOOP("Tivane", "&Undo %s");
constexpr const char* kRedoStep = QT_TRANSLATE_NOOP("Tivane", "&Redo %s");

// Verbs and names of the steps ("Delete 3 programs").
constexpr const char* kStepAdd = QT_TRANSLATE_NOOP("Tivane", "Add");
constexpr const char* kStepEdit = QT_TRANSLATE_NOOP("Tivane", "Edit");
constexpr const char* kStepDelete = QT_TRANSLATE_NOOP("Tivane", "Delete");
constexpr const char* kStepMove = QT_TRANSLATE_NOOP("Tivane", "Move");
constexpr const char* kStepAddDbmFile = QT_TRANSLATE_NOOP("Tivane", "Add DBM file");
constexpr const char* kStepImportSdx = QT_TRANSLATE_NOOP("Tivane", "Import SatcoDX");
constexpr const char* kStepSortTransponder = QT_TRANSLATE_NOOP("Tivane", "Sort Transponder");
constexpr const char* kStepRenumber = QT_TRANSLATE_NOOP("Tivane", "Renumber");
constexpr const char* kStepSortByName = QT_TRANSLATE_NOOP("Tivane", "Sort programs by name");
constexpr const char* kStepSortByServiceId =
    QT_TRANSLATE_NOOP("Tivane", "Sort programs by service id");
constexpr const char* kStepSortByTransponder =
    QT_TRANSLATE_NOOP("Tivane", "Sort programs by transponder");
constexpr const char* kStepSortTransponders =
    QT_TRANSLATE_NOOP("Tivane", "Sort transponders by frequency");
constexpr const char* kStepSortSatellites =
    QT_TRANSLATE_NOOP("Tivane", "Sort satellites by position");
constexpr const char* kStepApplyOrder = QT_TRANSLATE_NOOP("Tivane", "Apply order from file");
constexpr const char* kStepImportList = QT_TRANSLATE_NOOP("Tivane", "Import %s");
constexpr const char* kStepOtherChange = QT_TRANSLATE_NOOP("Tivane", "Change");
constexpr const char* kStepRestoreBackup = QT_TRANSLATE_NOOP("Tivane", "Restore backup");
// A bulk change: "Lock 3 programs", "Set Fav2 on 3 programs".
constexpr const char* kStepLock = QT_TRANSLATE_NOOP("Tivane", "Lock");
constexpr const char* kStepUnlock = QT_TRANSLATE_NOOP("Tivane", "Unlock");
constexpr const char* kStepSkip = QT_TRANSLATE_NOOP("Tivane", "Skip");
constexpr const char* kStepUnskip = QT_TRANSLATE_NOOP("Tivane", "Unskip");
constexpr const char* kStepScrambled = QT_TRANSLATE_NOOP("Tivane", "Mark scrambled");
constexpr const char* kStepFree = QT_TRANSLATE_NOOP("Tivane", "Mark free");
constexpr const char* kStepFavouriteSet = QT_TRANSLATE_NOOP("Tivane", "Set Fav%d on");
constexpr const char* kStepFavouriteClear = QT_TRANSLATE_NOOP("Tivane", "Clear Fav%d on");

// Context menu of the list: the favourite groups.
constexpr const char* kFavourites = QT_TRANSLATE_NOOP("Tivane", "Favourites");
constexpr const char* kFavouriteSet = QT_TRANSLATE_NOOP("Tivane", "Set Fav%1");
constexpr const char* kFavouriteClear = QT_TRANSLATE_NOOP("Tivane", "Clear Fav%1");

// Find duplicates, Move to and Apply order.
constexpr const char* kDuplicatesFound = QT_TRANSLATE_NOOP("Tivane", "%d duplicates selected");
constexpr const char* kNoDuplicates = QT_TRANSLATE_NOOP("Tivane", "No duplicates found");
constexpr const char* kMoveToTitle = QT_TRANSLATE_NOOP("Tivane", "Move to");
constexpr const char* kMoveToLabel = QT_TRANSLATE_NOOP("Tivane", "Position (1 - %d):");
constexpr const char* kApplyOrderTitle = QT_TRANSLATE_NOOP("Tivane", "Apply order from file");

// Restore backup, Compare with file and the recovery of unsaved work.
constexpr const char* kRestoreRecovered = QT_TRANSLATE_NOOP(
    "Tivane", "Tivane was closed without saving the changes to %1 (%2). Restore them?");
constexpr const char* kUnnamedList = QT_TRANSLATE_NOOP("Tivane", "a new list");
constexpr const char* kNoCurrentFileToRestore =
    QT_TRANSLATE_NOOP("Tivane", "Open or save a file first: backups are kept per file.");
constexpr const char* kNoBackupsOf = QT_TRANSLATE_NOOP("Tivane", "There is no backup of %1 yet.");
constexpr const char* kCompareOpenTitle = QT_TRANSLATE_NOOP("Tivane", "Compare with file");
constexpr const char* kRecoveryCopyFailed =
    QT_TRANSLATE_NOOP("Tivane", "The recovery copy of the changes could not be written: %1");

// File > Import and File > Export.
constexpr const char* kImportMenu = QT_TRANSLATE_NOOP("Tivane", "&Import");
constexpr const char* kExportMenu = QT_TRANSLATE_NOOP("Tivane", "E&xport");

}  // namespace tivane::app_texts
