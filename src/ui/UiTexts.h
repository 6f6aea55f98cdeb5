// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the shared widgets show.
#pragma once

namespace tivane::ui_texts {

constexpr const char* kFilterPlaceholder = "Filter: name or number";
// Rows the filter leaves, of all rows of the list.
constexpr const char* kFilterCount = "%1 of %2";

}  // namespace tivane::ui_texts
