// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the transfers show, exactly as the person sees it.
#pragma once

#include "common/Translatable.h"

namespace tivane::link::text {

// Port: the port's name.
constexpr const char* kOpenFailed =
    TIVANE_TR("Tivane", "Open %s faild. Make sure the COM can work well and is not be using.");
// Why the port could not be opened: the message's second line.
constexpr const char* kOpenNoDevice = TIVANE_TR("Tivane", "There is no such device.");
constexpr const char* kOpenPermission = TIVANE_TR(
    "Tivane",
    "Your user may not use serial ports. Add it to the dialout group: sudo usermod -aG dialout "
    "$USER, then log in again.");
// Owner, group, mode: a device that the dialout group does not open for this user.
constexpr const char* kOpenPermissionOwner = TIVANE_TR(
    "Tivane",
    "The device belongs to %s:%s with mode %04o, which does not let your user read and write it.");
constexpr const char* kOpenInUse = TIVANE_TR("Tivane", "The port is in use by another program.");
constexpr const char* kOpenNotSerial = TIVANE_TR("Tivane", "This is not a serial port.");
// Shown (and put on the status bar) when the other end hung up during a transfer.
constexpr const char* kLineLost =
    TIVANE_TR("Tivane", "The serial line was lost (cable pulled or adapter unplugged).");

// Shared status texts.
constexpr const char* kConnecting = TIVANE_TR("Tivane", "connecting...");
constexpr const char* kTransferingVersion = TIVANE_TR("Tivane", "transfering version");

// Upload.
constexpr const char* kPrepareTransfering = TIVANE_TR("Tivane", "Prepare transfering...");
constexpr const char* kConnecting1 = TIVANE_TR("Tivane", "connecting1...");
constexpr const char* kBeginTransfering = TIVANE_TR("Tivane", "Begin transfering...");
constexpr const char* kTransferOverUpload = TIVANE_TR("Tivane", "transfer over");
constexpr const char* kNotEnoughMemory = TIVANE_TR("Tivane", "Not enough memory!");
constexpr const char* kHandshakeFailed2 = TIVANE_TR("Tivane", "Handshake failed2!");
constexpr const char* kHandshakeFailed1 = TIVANE_TR("Tivane", "Handshake failed1!");
constexpr const char* kSoftwareTypeNotMatched = TIVANE_TR("Tivane", "software type not matched");
constexpr const char* kSendHeaderFailed = TIVANE_TR("Tivane", "send header failed");
constexpr const char* kDoNotTurnOff =
    TIVANE_TR("Tivane", "DO NOT turn off the DVB untile LED display OK");

// Download.
constexpr const char* kConnectErr = TIVANE_TR("Tivane", "connect err");
constexpr const char* kSwVersionErr = TIVANE_TR("Tivane", "sw version err");
constexpr const char* kTransferingNum = TIVANE_TR("Tivane", "transfering num");
constexpr const char* kBeginTransferingData = TIVANE_TR("Tivane", "begin transfering data");
constexpr const char* kTransferOverDownload = TIVANE_TR("Tivane", "Transfer over");
constexpr const char* kInvalidDatabaseFile = TIVANE_TR("Tivane", "Invalid database file!");

// Upgrade.
constexpr const char* kSelectBinFile = TIVANE_TR("Tivane", "Select a bin file");
constexpr const char* kBinFilter = "*.BIN";
constexpr const char* kErrorOpenFile = TIVANE_TR("Tivane", "Error: open file.");
constexpr const char* kTransfering = TIVANE_TR("Tivane", "transfering......");
constexpr const char* kTransferFinished = TIVANE_TR("Tivane", "transfer finished");
constexpr const char* kDoNotTurnOffUntilStarted =
    TIVANE_TR("Tivane", "Don't turn off the DVB until it has started up successfully!");

// What failed, as the command line tells it (the window shows the messages above).
constexpr const char* kNoAnswer = "no answer from the receiver";
constexpr const char* kFailedGreeting = "the receiver's greeting did not come";
constexpr const char* kFailedHandshake = "the receiver answered the handshake with a wrong byte";
constexpr const char* kFailedSoftwareType = "the receiver refused the software type";
constexpr const char* kFailedConnection = "connection request: ";
constexpr const char* kFailedVersion = "version: ";
constexpr const char* kFailedNoDatabase = "the header does not describe a database";
constexpr const char* kFailedBodyChecksum = "the received body does not match its checksum";
constexpr const char* kFailedRecords = "the received records could not be read";
constexpr const char* kFailedIdentities = "the received records hold identities no receiver gives";
constexpr const char* kFailedLoaderGreeting = "the loader's greeting did not come";
// A frame ("the header", "block 2 of 5") that failed every attempt.
constexpr const char* kFrameNotAcknowledged = "was not acknowledged after";
constexpr const char* kFrameNotIntact = "did not come intact after";

// To DVB with the receiver backed up first and the list read back afterwards.
constexpr const char* kReceiverBackedUp =
    TIVANE_TR("Tivane", "The receiver's list was backed up to %s.");
constexpr const char* kReceiverListUnreadable =
    "The receiver's list could not be read; nothing was sent.";
constexpr const char* kReceiverBackupFailed =
    "The receiver's list could not be backed up (%s); nothing was sent.";
constexpr const char* kReadBackFailed =
    TIVANE_TR("Tivane", "The list could not be read back from the receiver for the check.");
// The command line's last line when a step of it failed: the step's own failure in brackets.
constexpr const char* kFailedBackupRead =
    "the receiver's list could not be read for its backup (%s); nothing was sent";
constexpr const char* kFailedReadBack = "the list could not be read back for the check (%s)";
constexpr const char* kFailedCheck = "the receiver does not hold what was sent";
// Read-back differences that lie outside the records.
constexpr const char* kBodyByteDiffers =
    TIVANE_TR("Tivane", "body byte %zu: 0x%02X sent, 0x%02X received");
constexpr const char* kBodySizeDiffers = TIVANE_TR("Tivane", "body: %zu bytes sent, %zu received");

// How a transfer ended besides its protocol's own failures.
constexpr const char* kCancelled = "cancelled";
constexpr const char* kPortNotOpened = "the port could not be opened";
// Seconds: a wait without a time-out of its own reached the set limit.
constexpr const char* kFailedSilence = "the receiver stayed silent for %lld s";

}  // namespace tivane::link::text
