// Every text the transfers show, exactly as the person sees it.
#pragma once

namespace tivane::link::text {

// Port: the port's name.
constexpr const char* kOpenFailed =
    "Open %s faild. Make sure the COM can work well and is not be using.";
// Why the port could not be opened: the message's second line.
constexpr const char* kOpenNoDevice = "There is no such device.";
constexpr const char* kOpenPermission =
    "Your user may not use serial ports. Add it to the dialout group: sudo usermod -aG dialout "
    "$USER, then log in again.";
constexpr const char* kOpenInUse = "The port is in use by another program.";
constexpr const char* kOpenNotSerial = "This is not a serial port.";
// Shown (and put on the status bar) when the other end hung up during a transfer.
constexpr const char* kLineLost = "The serial line was lost (cable pulled or adapter unplugged).";

// Shared status texts.
constexpr const char* kConnecting = "connecting...";
constexpr const char* kTransferingVersion = "transfering version";

// Upload.
constexpr const char* kPrepareTransfering = "Prepare transfering...";
constexpr const char* kConnecting1 = "connecting1...";
constexpr const char* kBeginTransfering = "Begin transfering...";
constexpr const char* kTransferOverUpload = "transfer over";
constexpr const char* kNotEnoughMemory = "Not enough memory!";
constexpr const char* kHandshakeFailed2 = "Handshake failed2!";
constexpr const char* kHandshakeFailed1 = "Handshake failed1!";
constexpr const char* kSoftwareTypeNotMatched = "software type not matched";
constexpr const char* kSendHeaderFailed = "send header failed";
constexpr const char* kDoNotTurnOff = "DO NOT turn off the DVB untile LED display OK";

// Download.
constexpr const char* kConnectErr = "connect err";
constexpr const char* kSwVersionErr = "sw version err";
constexpr const char* kTransferingNum = "transfering num";
constexpr const char* kBeginTransferingData = "begin transfering data";
constexpr const char* kTransferOverDownload = "Transfer over";
constexpr const char* kInvalidDatabaseFile = "Invalid database file!";

// Upgrade.
constexpr const char* kSelectBinFile = "Select a bin file";
constexpr const char* kBinFilter = "*.BIN";
constexpr const char* kErrorOpenFile = "Error: open file.";
constexpr const char* kTransfering = "transfering......";
constexpr const char* kTransferFinished = "transfer finished";
constexpr const char* kDoNotTurnOffUntilStarted =
    "Don't turn off the DVB until it has started up successfully!";

}  // namespace tivane::link::text
