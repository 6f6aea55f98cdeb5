// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the SatcoDX import shows, in one place.
#pragma once

namespace tivane::sdx_texts {

// Prompts of the import flow.
constexpr const char* kAddOrReplace =
    "Add to current data? \nIf \"NO\", the current data will be replaced.";
constexpr const char* kContinueWithNextFiles = "Conntinue read the files left?";

// Reading one file (printf formats take the path).
constexpr const char* kFileNotFound = "SatDX file %s not found.";
constexpr const char* kParseError = "parse file %s error.";
// A file whose records were all skipped: the path and the number of records skipped.
constexpr const char* kNothingImported =
    "No record of %s was imported: %d records skipped (no PIDs, a DUMMY name or another service "
    "type).";
// Added to kNothingImported when records had no PIDs: how many, and how to import them.
constexpr const char* kWithoutPidsHint =
    " %d of them carry no PIDs: choose \"services without PIDs\" (File > Import > SatcoDX "
    "list..., or --services-without-pids) to import them with their service ids.";
constexpr const char* kParsingStatus = "Parsing sdx file...";
constexpr const char* kOpenedStatus = "Opened";

// Capacity limits.
constexpr const char* kTooManySatellites = "Too much satellites in currrent data.";
constexpr const char* kTooManyTransponders = "Too much transponders in currrent data.";
constexpr const char* kTooManyPrograms = "Too much programs in currrent data.";

// The open-file dialog.
constexpr const char* kDialogFilterDescription = "SdxType Files (*.sdx)";
constexpr const char* kDialogAllFilesDescription = "All Files (*.*)";

}  // namespace tivane::sdx_texts
