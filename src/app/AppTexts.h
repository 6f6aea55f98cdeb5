// Every text the window itself shows (menus and toolbar are in CommandTable), in one place.
#pragma once

namespace tivane::app_texts {

// The window's title, alone and with the current file's name (Qt shows "*" at "[*]" while
// there are unsaved changes).
constexpr const char* kWindowCaption = "Tivane_1.0.8";
constexpr const char* kWindowTitleWithFile = "%1 - %2[*]";

// Del or Edit without a selected row.
constexpr const char* kSelectFirst = "Sel one item first.";

}  // namespace tivane::app_texts
