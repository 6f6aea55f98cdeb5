// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window's service commands show themselves: the transfer prompts and the
// Make Default folder dialog. The protocols, imports and exports keep their own texts.
#pragma once

namespace tivane::service_texts {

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

// To DVB with "Back up the receiver before upload" and "Verify after upload".
constexpr const char* kReceiverBackedUp = "The receiver's list was backed up to %1.";
constexpr const char* kReceiverListUnreadable =
    "The receiver's list could not be read; nothing was sent.";
constexpr const char* kReceiverBackupFailed =
    "The receiver's list could not be backed up (%1); nothing was sent.";
constexpr const char* kReadBackFailed =
    "The list could not be read back from the receiver for the check.";

}  // namespace tivane::service_texts
