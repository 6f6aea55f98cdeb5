// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the person's language. Every table text the window shows is marked for
// lupdate in the "Tivane" context (QT_TRANSLATE_NOOP in the window's tables, TIVANE_TR in the
// core's) and becomes a QString through Tr().
#pragma once

#include <QString>
#include <string_view>

namespace tivane {

// The one context of the window's and the core's marked texts.
constexpr char kTextContext[] = "Tivane";

// The translation of a marked text, or the text itself (UTF-8) when there is none.
QString Tr(const char* text);
// The same for a text the core handed over whole (a message, a status line, a dialog caption):
// a marked text is translated; any other (already formatted) text is shown as it is, its bytes
// read as UTF-8 where they are UTF-8 and as Latin-1 (record names) where not.
QString Tr(std::string_view text);

}  // namespace tivane
