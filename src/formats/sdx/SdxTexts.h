// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the SatcoDX import shows, in one place.
#pragma once

#include "common/Translatable.h"

namespace tivane::sdx_texts {

// Prompts of the import flow.
constexpr const char* kAddOrReplace =
    TIVANE_TR("Tivane", "Add to current data? \nIf \"NO\", the current data will be replaced.");
constexpr const char* kContinueWithNextFiles =
    TIVANE_TR("Tivane", "Conntinue read the files left?");

// Reading one file (printf formats take the path).
constexpr const char* kFileNotFound = TIVANE_TR("Tivane", "SatDX file %s not found.");
constexpr const char* kParseError = TIVANE_TR("Tivane", "parse file %s error.");
// A file whose records were all skipped: the path and the number of records skipped.
constexpr const char* kNothingImported = TIVANE_TR(
    "Tivane",
    "No record of %s was imported: %d records skipped (no PIDs, a DUMMY name or another service "
    "type).");
// Added to kNothingImported when records had no PIDs: how many, and how to import them.
constexpr const char* kWithoutPidsHint = TIVANE_TR(
    "Tivane",
    " %d of them carry no PIDs: choose \"services without PIDs\" (File > Import > SatcoDX "
    "list..., or --services-without-pids) to import them with their service ids.");
constexpr const char* kParsingStatus = TIVANE_TR("Tivane", "Parsing sdx file...");
constexpr const char* kOpenedStatus = TIVANE_TR("Tivane", "Opened");

// Capacity limits.
constexpr const char* kTooManySatellites =
    TIVANE_TR("Tivane", "Too much satellites in currrent data.");
constexpr const char* kTooManyTransponders =
    TIVANE_TR("Tivane", "Too much transponders in currrent data.");
constexpr const char* kTooManyPrograms = TIVANE_TR("Tivane", "Too much programs in currrent data.");

// The open-file dialog.
constexpr const char* kDialogFilterDescription = TIVANE_TR("Tivane", "SdxType Files (*.sdx)");
constexpr const char* kDialogAllFilesDescription = TIVANE_TR("Tivane", "All Files (*.*)");

}  // namespace tivane::sdx_texts
