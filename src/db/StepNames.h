// SPDX-License-Identifier: GPL-3.0-or-later
// Names of undo steps: what an operation did to how many records.
#pragma once

#include <string>

#include "db/Editing.h"

namespace tivane {

// "Delete 3 programs" for several records, "Edit satellite" for one.
std::string StepName(const char* verb, int count, SelectionContext what);

}  // namespace tivane
