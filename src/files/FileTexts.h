// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the database-file commands show: messages, prompts, status texts, dialog filters
// and generated names.
#pragma once

namespace tivane::file_texts {

// Readers and writers.
constexpr const char* kInvalidDatabaseFile = "Invalid database file!";
constexpr const char* kMemoryIsNotEnough = "Memory is not enough!";
constexpr const char* kCheckSumError = "Check sum error";
constexpr const char* kNotEnoughMemory = "Not enough memory!";
constexpr const char* kSaveSucceeded = "Save data to file successfully!";
constexpr const char* kSaveFailed = "Save data to file failed!";
constexpr const char* kBackupFailed = "Could not back up %s before writing over it: %s";

// The DBM import log, written into the folder the caller names.
constexpr const char* kImportLogName = "Result.txt";
constexpr const char* kImportLogLine = "[%d][%d-%d][%s], FreqIdex = %d, TsID = %d \n";

// Prompts.
constexpr const char* kAddToCurrentData =
    "Add to current data? \nIf \"NO\", the current data will be replaced.";
constexpr const char* kCurrentDataWillBeCovered = "Current data will be covered, Continue?";
constexpr const char* kSaveCurrentDataTo = "Save current date to %s.";
constexpr const char* kCurrentDataNotSaved = "Current date has NOT been saved, save it?";

// Status texts.
constexpr const char* kBeginImporting = "Begin importing data...";
constexpr const char* kLoadDataOver = "Load data over";

// File dialogs: each filter's text and the pattern it matches.
struct FilterText {
  const char* description;
  const char* pattern;
};
constexpr FilterText kOpenDbmFilters[] = {{"DBM Files(*.DBM)", "*.DBM"},
                                          {"DB File(*.DB)", "*.DB"},
                                          {"CL File(*.CL)", "*.CL"},
                                          {"All Files (*.*)", "*.*"}};
constexpr FilterText kOpenBinFilters[] = {
    {"BinType Files (*.bin)", "*.bin"}, {"BiType File(*.bi)", "*.bi"}, {"All Files (*.*)", "*.*"}};
constexpr FilterText kSaveAsFilters[] = {{"DBM File (*.DBM)", "*.DBM"},
                                         {"DB File (*.DB)", "*.DB"},
                                         {"CL File(*.CL)", "*.CL"},
                                         {"All Files (*.*)", "*.*"}};
constexpr const char* kDbmExtension = "DBM";
constexpr const char* kBinExtension = "bin";
constexpr const char* kOpenDbmInitialName = "*.DBM";
constexpr const char* kOpenBinInitialName = "*.bin";
constexpr const char* kSaveAsDefaultName = "QZ6060_DATABASE_DEF_%02d%02d%02d%02d%02d.DBM";

}  // namespace tivane::file_texts
