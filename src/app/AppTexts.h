// Every text the window itself shows (menus and toolbar are in CommandTable), in one place.
#pragma once

namespace tivane::app_texts {

// Del or Edit without a selected row.
constexpr const char* kSelectFirst = "Sel one item first.";

// File > Import and File > Export.
constexpr const char* kImportMenu = "&Import";
constexpr const char* kImportSdx = "SatcoDX list...";
constexpr const char* kImportSatellitesXml = "satellites.xml...";
constexpr const char* kImportVdr = "VDR channels.conf...";
constexpr const char* kImportScanTable = "DVB scan table...";
constexpr const char* kExportMenu = "E&xport";
constexpr const char* kExportVdr = "VDR channels.conf...";
constexpr const char* kExportSatellitesXml = "satellites.xml...";

}  // namespace tivane::app_texts
