// Every text the window itself shows (menus and toolbar are in CommandTable), in one place.
#pragma once

namespace tivane::app_texts {

// Del or Edit without a selected row.
constexpr const char* kSelectFirst = "Sel one item first.";

}  // namespace tivane::app_texts
