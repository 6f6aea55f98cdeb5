// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the channel-list imports and exports show, in one place.
#pragma once

namespace tivane::format_texts {

// Reasons in an import's summary line; each takes a count.
constexpr const char* kWithoutPids = "%d without PIDs";
constexpr const char* kDvbS2 = "%d DVB-S2";
constexpr const char* kOtherSatellites = "%d on satellites not chosen";
constexpr const char* kOtherServices = "%d of other services";
constexpr const char* kReplacedCharacters = "%d characters of names replaced by \"?\"";
constexpr const char* kLimitReached = "stopped at a capacity limit";

// Files that cannot be read.
constexpr const char* kNotAList =
    "neither a DBM file, a database image, a SatcoDX list, a satellites.xml, a VDR channels.conf "
    "nor a DVB scan table";
constexpr const char* kNotADbmFile = "not a DBM file: ";
constexpr const char* kNoWholeSdxRecord = "no whole SatcoDX record in the file";
constexpr const char* kNothingFromList = "nothing of the list could be imported";
constexpr const char* kNoScanPosition =
    "the scan table names no satellite: give its position (e.g. 13.0E) or name the file like "
    "Hotbird-13.0E";
constexpr const char* kNotSatellitesXml = "not a satellites.xml: no <sat> element";
constexpr const char* kNotVdrChannels = "not a VDR channels.conf: no channel line";
constexpr const char* kNotScanTable = "not a DVB scan table: no channel block";

// The open and save dialogs.
constexpr const char* kSdxFilter = "SatcoDX lists (*.sdx)";
constexpr const char* kSatellitesXmlFilter = "satellites.xml (*.xml)";
constexpr const char* kVdrFilter = "VDR channels.conf (*.conf)";
constexpr const char* kScanTableFilter = "DVB scan tables (*)";
constexpr const char* kAllFilesFilter = "All Files (*.*)";

// Writing lists.
constexpr const char* kCannotWrite = "Can't create file %s.";

}  // namespace tivane::format_texts
