// Every text the window itself shows, in one place. The menus and the toolbar are in
// CommandTable, the service commands' prompts in ServiceTexts.h.
#pragma once

#include <array>

namespace tivane::app_texts {

constexpr const char* kCaption = "Tivane_1.0.8";
// The title of every message box.
constexpr const char* kMessageTitle = "Tivane";

// The status bar's counts; %1 is the number.
constexpr std::array<const char*, 4> kCountFormats = {"Sat:%1", "Tp:%1", "TV:%1", "Radio:%1"};

// The tabs over the tree and the tree's fixed items.
constexpr const char* kTvTab = "TV";
constexpr const char* kRadioTab = "Radio";
constexpr const char* kAllProg = "All Prog";
constexpr const char* kSatelliteRoot = "Satellite";
constexpr const char* kAllChannels = "All Channels";

// Del or Edit without a selected row.
constexpr const char* kSelectFirst = "Sel one item first.";

}  // namespace tivane::app_texts
