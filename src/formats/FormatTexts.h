// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the channel-list imports and exports show, in one place.
#pragma once

#include "common/Translatable.h"

namespace tivane::format_texts {

// Reasons in an import's summary line; each takes a count.
constexpr const char* kWithoutPids = TIVANE_TR("Tivane", "%d without PIDs");
constexpr const char* kDvbS2 = TIVANE_TR("Tivane", "%d DVB-S2");
constexpr const char* kOtherSatellites = TIVANE_TR("Tivane", "%d on satellites not chosen");
constexpr const char* kOtherServices = TIVANE_TR("Tivane", "%d of other services");
constexpr const char* kImpossibleTuning = TIVANE_TR(
    "Tivane", "%d with a frequency outside 2000-13000 MHz or a symbol rate outside 100-70000 kS/s");
constexpr const char* kReplacedCharacters =
    TIVANE_TR("Tivane", "%d characters of names replaced by \"?\"");
constexpr const char* kLimitReached = TIVANE_TR("Tivane", "stopped at a capacity limit");
// The window's import, below its summary: the count of programs left out for want of PIDs, and
// the option that imports them.
constexpr const char* kWithoutPidsNotImported = TIVANE_TR(
    "Tivane",
    "%d programs without PIDs were not imported: tick \"Import services without PIDs\" to "
    "import them.");

// The window's export, in the status bar once the file is written: the format's name, the path
// and the counts of the data it was written from.
constexpr const char* kExported =
    TIVANE_TR("Tivane", "%s written to %s from %d satellites, %d transponders and %d programs");

// Files that cannot be read.
constexpr const char* kNotADbmFile = TIVANE_TR("Tivane", "not a DBM file: ");
constexpr const char* kNoWholeSdxRecord =
    TIVANE_TR("Tivane", "no whole SatcoDX record in the file");
constexpr const char* kNothingFromList =
    TIVANE_TR("Tivane", "nothing of the list could be imported");
constexpr const char* kNoScanPosition = TIVANE_TR(
    "Tivane",
    "the scan table names no satellite: give its position (e.g. 13.0E) or name the file like "
    "Hotbird-13.0E");
constexpr const char* kNotSatellitesXml =
    TIVANE_TR("Tivane", "not a satellites.xml: no <sat> element");
constexpr const char* kNotVdrChannels =
    TIVANE_TR("Tivane", "not a VDR channels.conf: no channel line");
constexpr const char* kNotScanTable = TIVANE_TR("Tivane", "not a DVB scan table: no channel block");

// What a person calls the files of each format.
constexpr const char* kDbmName = TIVANE_TR("Tivane", "DBM file");
constexpr const char* kImageName = TIVANE_TR("Tivane", "database image");
constexpr const char* kSdxName = TIVANE_TR("Tivane", "SatcoDX list");
constexpr const char* kSatellitesXmlName = TIVANE_TR("Tivane", "satellites.xml");
constexpr const char* kVdrName = TIVANE_TR("Tivane", "VDR channels.conf");
constexpr const char* kScanTableName = TIVANE_TR("Tivane", "DVB scan table");
constexpr const char* kCsvName = TIVANE_TR("Tivane", "CSV channel sheet");
constexpr const char* kHtmlName = TIVANE_TR("Tivane", "HTML channel list");

// The open and save dialogs.
constexpr const char* kDbmFilter = TIVANE_TR("Tivane", "DBM files (*.DBM *.DB *.CL)");
constexpr const char* kImageFilter = TIVANE_TR("Tivane", "Database images (*.bin *.bi)");
constexpr const char* kSdxFilter = TIVANE_TR("Tivane", "SatcoDX lists (*.sdx)");
constexpr const char* kSatellitesXmlFilter = TIVANE_TR("Tivane", "satellites.xml (*.xml)");
constexpr const char* kVdrFilter = TIVANE_TR("Tivane", "VDR channels.conf (*.conf)");
constexpr const char* kScanTableFilter = TIVANE_TR("Tivane", "DVB scan tables (*)");
constexpr const char* kCsvFilter = TIVANE_TR("Tivane", "CSV sheets (*.csv)");
constexpr const char* kHtmlFilter = TIVANE_TR("Tivane", "HTML pages (*.html *.htm)");
constexpr const char* kAllFilesFilter = TIVANE_TR("Tivane", "All Files (*.*)");

// Writing lists.
constexpr const char* kCannotWrite = TIVANE_TR("Tivane", "Can't create file %s.");
constexpr const char* kNamedFromServiceId =
    TIVANE_TR("Tivane", "%d programs without a name written as \"Service N\"");
constexpr const char* kDroppedControlCharacters =
    TIVANE_TR("Tivane", "%d control characters left out of names (XML cannot hold them)");
// The name written for a program that has none: its service id.
constexpr const char* kServiceName = "Service %u";

}  // namespace tivane::format_texts
