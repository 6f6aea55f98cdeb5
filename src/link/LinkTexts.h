// Every text the transfers show, exactly as the person sees it.
#pragma once

namespace tivane::link::text {

// Port: the port's name.
constexpr const char* kOpenFailed =
    "Open %s faild. Make sure the COM can work well and is not be using.";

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
