// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window's service commands show themselves: the transfer prompts and the
// Make Default folder dialog. The protocols, imports and exports keep their own texts.
#pragma once

#include <QtGlobal>

namespace tivane::service_texts {

// Before To DVB, when the list check finds errors; the first findings follow.
constexpr const char* kSendWithErrors =
    QT_TRANSLATE_NOOP("Tivane", "The list has %d errors. Send it anyway?");
constexpr const char* kMoreFindings = QT_TRANSLATE_NOOP("Tivane", "... and %d more.");
constexpr const char* kServiceLogUnwritten =
    QT_TRANSLATE_NOOP("Tivane", "The service log could not be written: %s");

constexpr const char* kToDvbPrompt =
    QT_TRANSLATE_NOOP("Tivane",
                      "Current data in the DVB will be replaced,are you sure to continue?\n"
                      "If 'YES' selected,Please restart your STB!");
constexpr const char* kFromDvbReplacePrompt =
    QT_TRANSLATE_NOOP("Tivane",
                      "Current data will be replaced,are you sure?\n"
                      "If 'YES' selected,Please input '729' on your STB under STANDBY mode!");
constexpr const char* kFromDvbEmptyPrompt =
    QT_TRANSLATE_NOOP("Tivane",
                      "Download data from DVB?\n"
                      "If 'YES' selected,Please input '729' on your STB under STANDBY mode!");
constexpr const char* kUpgradePrompt =
    QT_TRANSLATE_NOOP("Tivane",
                      "Current software in the DVB will be replaced,are you sure?\n"
                      "If 'YES' selected and the upgraded file is ready,Please restart your STB!");

// Closing the window while a transfer runs.
constexpr const char* kStopTransferAndClose =
    QT_TRANSLATE_NOOP("Tivane", "A transfer is running. Stop it and close the window?");

// The status pane after a transfer that did not complete; the next command clears it.
constexpr const char* kTransferCancelled = QT_TRANSLATE_NOOP("Tivane", "Transfer cancelled.");
constexpr const char* kTransferFailed = QT_TRANSLATE_NOOP("Tivane", "Transfer failed.");

// Make Default: the folder that receives the three files.
constexpr const char* kMakeDefaultFolderCaption =
    QT_TRANSLATE_NOOP("Tivane", "Make Default: choose the folder for the files");

}  // namespace tivane::service_texts
