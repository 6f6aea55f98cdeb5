// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window's service commands show themselves: the transfer prompts and the
// Make Default folder dialog. The protocols, imports and exports keep their own texts.
#pragma once

namespace tivane::service_texts {

// Before To DVB, when the list check finds errors; the first findings follow.
constexpr const char* kSendWithErrors = "The list has %d errors. Send it anyway?";
constexpr const char* kMoreFindings = "... and %d more.";
constexpr const char* kServiceLogUnwritten = "The service log could not be written: %s";

constexpr const char* kToDvbPrompt =
    "Current data in the DVB will be replaced,are you sure to continue?\n"
    "If 'YES' selected,Please restart your STB!";
constexpr const char* kFromDvbReplacePrompt =
    "Current data will be replaced,are you sure?\n"
    "If 'YES' selected,Please input '729' on your STB under STANDBY mode!";
constexpr const char* kFromDvbEmptyPrompt =
    "Download data from DVB?\n"
    "If 'YES' selected,Please input '729' on your STB under STANDBY mode!";
constexpr const char* kUpgradePrompt =
    "Current software in the DVB will be replaced,are you sure?\n"
    "If 'YES' selected and the upgraded file is ready,Please restart your STB!";

// Closing the window while a transfer runs.
constexpr const char* kStopTransferAndClose = "A transfer is running. Stop it and close the window?";

// The status pane after a transfer that did not complete; the next command clears it.
constexpr const char* kTransferCancelled = "Transfer cancelled.";
constexpr const char* kTransferFailed = "Transfer failed.";

// Make Default: the folder that receives the three files.
constexpr const char* kMakeDefaultFolderCaption = "Make Default: choose the folder for the files";

}  // namespace tivane::service_texts
