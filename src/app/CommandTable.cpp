#include "app/CommandTable.h"

namespace tivane {

const std::vector<MenuPopup>& MainMenu() {
  static const std::vector<MenuPopup> menu = {
      {"&File(&F)",
       {{kCmdOpenDbm, "&Open DBM File...", false},
        {kCmdOpenBin, "O&pen Bin File...", false},
        {kCmdImportSdx, "Import SatcoDX...", true},
        {kCmdSeparator, "", false},
        {kCmdSortTransponder, "Sort Transponder", false},
        {kCmdSave, "&Save", false},
        {kCmdSaveAs, "Save &As...", false},
        {kCmdSeparator, "", false},
        {kCmdMakeDefault, "Make Default", false},
        {kCmdExit, "&Exit", false}}},
      {"&Edit(&E)",
       {{kCmdAdd, "&Add", false},
        {kCmdDel, "&Del", false},
        {kCmdEdit, "&Edit", false},
        {kCmdDeletePrograms, "Delete programs", false},
        {kCmdCalculateElevation, "Calculate Elevation", false}}},
      {"&Transfer(&T)",
       {{kCmdToDvb, "&To DVB", false},
        {kCmdFromDvb, "&From DVB", false},
        {kCmdSeparator, "", false},
        {kCmdUpgradeSw, "&Upgrade SW", false},
        {kCmdSeparator, "", false},
        {kCmdCancelTransfer, "&Cancel transfer", false},
        {kCmdSeparator, "", false},
        {kCmdSelectComPort, "&Select COM port", false},
        {kCmdSeparator, "", false},
        {kCmdServiceMode, "Service mode", false}}},
      {"&Help(&H)", {{kCmdAbout, "&About Tivane", false}}},
  };
  return menu;
}

const std::array<ToolButton, kToolButtonCount>& ToolButtons() {
  static const std::array<ToolButton, kToolButtonCount> buttons = {{
      {kCmdToDvb, "To DVB", false},
      {kCmdFromDvb, "From DVB", false},
      {kCmdUpgradeSw, "Upgrade SW", false},
      {kCmdCancelTransfer, "Cancel", true},
      {kCmdOpenDbm, "Open DBM", false},
      {kCmdOpenBin, "Open Bin", true},
      {kCmdAdd, "Add", false},
      {kCmdEdit, "Edit", false},
      {kCmdDel, "Del", true},
      {kCmdAbout, "About", false},
      {kCmdExit, "Exit", false},
  }};
  return buttons;
}

std::optional<bool> MenuEnabled(int id, const CommandState& state) {
  const bool serviceIdle = state.serviceMode && !state.transferring;
  switch (id) {
    case kCmdOpenDbm:
      return true;
    case kCmdOpenBin:
    case kCmdSortTransponder:
    case kCmdMakeDefault:
    case kCmdToDvb:
    case kCmdFromDvb:
    case kCmdUpgradeSw:
    case kCmdSelectComPort:
    case kCmdImportSdx:
      return serviceIdle;
    case kCmdSave:
      return state.hasCurrentFile;
    case kCmdSaveAs:
      return state.hasSatellites;
    case kCmdCancelTransfer:
      return state.transferring;
    default:
      return std::nullopt;
  }
}

bool ToolButtonEnabled(int id, const CommandState& state) {
  switch (id) {
    case kCmdToDvb:
    case kCmdFromDvb:
    case kCmdUpgradeSw:
    case kCmdOpenBin:
      return state.serviceMode && !state.transferring;
    case kCmdCancelTransfer:
      return state.transferring;
    default:
      return true;
  }
}

}  // namespace tivane
