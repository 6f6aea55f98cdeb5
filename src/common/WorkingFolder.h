// SPDX-License-Identifier: GPL-3.0-or-later
// The process's current working directory, where dialogs start and logs go by default.
#pragma once

#include <string>

namespace tivane {

// The current working directory, or "." when it cannot be told (it was removed).
[[nodiscard]] std::string CurrentWorkingFolder();

}  // namespace tivane
