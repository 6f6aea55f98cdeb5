// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands' dialogs: their filters, start folders and offered names.
#pragma once

#include <string>
#include <vector>

#include "common/LocalTime.h"
#include "common/Reporter.h"

namespace tivane {

// Open DBM File: DBM, DB and CL files; starts in `folder`.
FileDialogSpec OpenDbmDialog(const std::string& folder);
// Open Bin File: bin and bi files; starts in `folder`.
FileDialogSpec OpenBinDialog(const std::string& folder);
// Save As: offers the default name of `now` in `folder`, adds "DBM" to a name without one.
FileDialogSpec SaveAsDialog(const std::string& folder, const LocalTime& now);

// "QZ6060_DATABASE_DEF_YYMMDDhhmm.DBM" for the given time.
std::string DefaultSaveAsName(const LocalTime& now);

}  // namespace tivane
