// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the database-file commands show: messages, prompts, status texts, dialog filters
// and generated names.
#pragma once

#include "common/Translatable.h"

namespace tivane::file_texts {

// Readers and writers.
constexpr const char* kInvalidDatabaseFile = TIVANE_TR("Tivane", "Invalid database file!");
constexpr const char* kMemoryIsNotEnough = TIVANE_TR("Tivane", "Memory is not enough!");
constexpr const char* kCheckSumError = TIVANE_TR("Tivane", "Check sum error");
constexpr const char* kNotEnoughMemory = TIVANE_TR("Tivane", "Not enough memory!");
constexpr const char* kSaveSucceeded = TIVANE_TR("Tivane", "Save data to file successfully!");
constexpr const char* kSaveFailed = TIVANE_TR("Tivane", "Save data to file failed!");
// The first %s is the file and the second the reason, so a translation has to keep both in this
// order.
constexpr const char* kBackupFailed =
    TIVANE_TR("Tivane", "Could not back up %s before writing over it: %s");

// The DBM import log, written into the folder the caller names.
constexpr const char* kImportLogName = "Result.txt";
// AppendImportLogLine cuts this text at each percent sign and takes the one character after it as
// the conversion. Only plain %d and %s work, so a width such as %02d would break the line. The
// numbers fill the %d places in order: index, satId, satelliteSlot, transponderSlot, word100.
constexpr const char* kImportLogLine = "[%d][%d-%d][%s], FreqIdex = %d, TsID = %d \n";

// Prompts.
constexpr const char* kAddToCurrentData =
    TIVANE_TR("Tivane", "Add to current data? \nIf \"NO\", the current data will be replaced.");
constexpr const char* kCurrentDataWillBeCovered =
    TIVANE_TR("Tivane", "Current data will be covered, Continue?");
// A translation has to keep the single %s.
constexpr const char* kSaveCurrentDataTo = TIVANE_TR("Tivane", "Save current date to %s.");
constexpr const char* kCurrentDataNotSaved =
    TIVANE_TR("Tivane", "Current date has NOT been saved, save it?");

// Status texts.
constexpr const char* kBeginImporting = TIVANE_TR("Tivane", "Begin importing data...");
constexpr const char* kLoadDataOver = TIVANE_TR("Tivane", "Load data over");

// File dialogs: each filter's text and the pattern it matches.
struct FilterText {
  // The text the user reads; it repeats the pattern in words, so the two have to be changed
  // together.
  const char* description;
  const char* pattern;
};
// The first row is the DBM pattern, matching the default suffix that OpenDbmDialog passes along
// with this table.
constexpr FilterText kOpenDbmFilters[] = {{TIVANE_TR("Tivane", "DBM Files(*.DBM)"), "*.DBM"},
                                          {TIVANE_TR("Tivane", "DB File(*.DB)"), "*.DB"},
                                          {TIVANE_TR("Tivane", "CL File(*.CL)"), "*.CL"},
                                          {TIVANE_TR("Tivane", "All Files (*.*)"), "*.*"}};
constexpr FilterText kOpenBinFilters[] = {{TIVANE_TR("Tivane", "BinType Files (*.bin)"), "*.bin"},
                                          {TIVANE_TR("Tivane", "BiType File(*.bi)"), "*.bi"},
                                          {TIVANE_TR("Tivane", "All Files (*.*)"), "*.*"}};
constexpr FilterText kSaveAsFilters[] = {{TIVANE_TR("Tivane", "DBM File (*.DBM)"), "*.DBM"},
                                         {TIVANE_TR("Tivane", "DB File (*.DB)"), "*.DB"},
                                         {TIVANE_TR("Tivane", "CL File(*.CL)"), "*.CL"},
                                         {TIVANE_TR("Tivane", "All Files (*.*)"), "*.*"}};
// Written without a dot, unlike the patterns above, because it is handed over as a suffix.
constexpr const char* kDbmExtension = "DBM";
constexpr const char* kBinExtension = "bin";
constexpr const char* kOpenDbmInitialName = "*.DBM";
constexpr const char* kOpenBinInitialName = "*.bin";
// Takes five integers, each padded to two digits: year, month, day, hour, minute. The padding sets
// only a minimum width, so the caller has to reduce the year to two digits first; 2024 unreduced
// would print four.
constexpr const char* kSaveAsDefaultName = "QZ6060_DATABASE_DEF_%02d%02d%02d%02d%02d.DBM";

}  // namespace tivane::file_texts
