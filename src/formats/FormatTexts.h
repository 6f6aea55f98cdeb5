// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the channel-list imports and exports show, in one place.
#pragma once

namespace tivane::format_texts {

// Reasons in an import's summary line; each takes a count.
constexpr const char* kWithoutPids = "%d without PIDs";
constexpr const char* kDvbS2 = "%d DVB-S2";
constexpr const char* kOtherSatellites = "%d on satellites not chosen";
constexpr const char* kOtherServices = "%d of other services";
constexpr const char* kImpossibleTuning =
    "%d with a frequency outside 2000-13000 MHz or a symbol rate outside 100-70000 kS/s";
constexpr const char* kReplacedCharacters = "%d characters of names replaced by \"?\"";
constexpr const char* kLimitReached = "stopped at a capacity limit";
// The window's import, below its summary: the count of programs left out for want of PIDs, and
// the option that imports them.
constexpr const char* kWithoutPidsNotImported =
    "%d programs without PIDs were not imported: tick \"Import services without PIDs\" to "
    "import them.";

// Files that cannot be read.
constexpr const char* kNotADbmFile = "not a DBM file: ";
constexpr const char* kNoWholeSdxRecord = "no whole SatcoDX record in the file";
constexpr const char* kNothingFromList = "nothing of the list could be imported";
constexpr const char* kNoScanPosition =
    "the scan table names no satellite: give its position (e.g. 13.0E) or name the file like "
    "Hotbird-13.0E";
constexpr const char* kNotSatellitesXml = "not a satellites.xml: no <sat> element";
constexpr const char* kNotVdrChannels = "not a VDR channels.conf: no channel line";
constexpr const char* kNotScanTable = "not a DVB scan table: no channel block";

// What a person calls the files of each format.
constexpr const char* kDbmName = "DBM file";
constexpr const char* kImageName = "database image";
constexpr const char* kSdxName = "SatcoDX list";
constexpr const char* kSatellitesXmlName = "satellites.xml";
constexpr const char* kVdrName = "VDR channels.conf";
constexpr const char* kScanTableName = "DVB scan table";
constexpr const char* kCsvName = "CSV channel sheet";
constexpr const char* kHtmlName = "HTML channel list";

// The open and save dialogs.
constexpr const char* kDbmFilter = "DBM files (*.DBM *.DB *.CL)";
constexpr const char* kImageFilter = "Database images (*.bin *.bi)";
constexpr const char* kSdxFilter = "SatcoDX lists (*.sdx)";
constexpr const char* kSatellitesXmlFilter = "satellites.xml (*.xml)";
constexpr const char* kVdrFilter = "VDR channels.conf (*.conf)";
constexpr const char* kScanTableFilter = "DVB scan tables (*)";
constexpr const char* kCsvFilter = "CSV sheets (*.csv)";
constexpr const char* kHtmlFilter = "HTML pages (*.html *.htm)";
constexpr const char* kAllFilesFilter = "All Files (*.*)";

// Writing lists.
constexpr const char* kCannotWrite = "Can't create file %s.";
constexpr const char* kNamedFromServiceId = "%d programs without a name written as \"Service N\"";
constexpr const char* kDroppedControlCharacters =
    "%d control characters left out of names (XML cannot hold them)";
// The name written for a program that has none: its service id.
constexpr const char* kServiceName = "Service %u";

}  // namespace tivane::format_texts
