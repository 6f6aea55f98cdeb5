// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the shared widgets show.
#pragma once

#include <QtGlobal>

namespace tivane::ui_texts {

constexpr const char* kFilterPlaceholder = QT_TRANSLATE_NOOP("Tivane", "Filter: name or number");
// Rows the filter leaves, of all rows of the list.
constexpr const char* kFilterCount = QT_TRANSLATE_NOOP("Tivane", "%1 of %2");

}  // namespace tivane::ui_texts
