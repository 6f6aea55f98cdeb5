// The texts the edit dialogs show besides their labels: validation messages and refusals.
#pragma once

namespace tivane::dialog_texts {

constexpr char kIntegerBetween[] = "Please enter an integer between %1 and %2.";
constexpr char kNumberBetween[] = "Please enter a number between %1 and %2.";
constexpr char kInteger[] = "Please enter an integer.";
constexpr char kNumber[] = "Please enter a number.";
constexpr char kSatNameError[] = "Err: Sat Name.";
constexpr char kPasswordError[] = "Password Error!";

// Compare with file and Restore backup.
constexpr char kCompareCaption[] = "Compare with %1";
constexpr char kShowInList[] = "Show in list";
constexpr char kRestoreCaption[] = "Restore backup of %1";
constexpr char kRestoreButton[] = "Restore";
constexpr char kNoBackups[] = "There is no backup of %1 in %2.";
constexpr char kBackupColumns[] = "Time|Size|Satellites|Transponders|Programs";

// A name edit holding a character that the name's character set cannot hold.
constexpr const char* kNameCharacterSet =
    "The name holds a character that its character set cannot show on the receiver.";

// The import's options and its satellite chooser.
constexpr const char* kImportOptionsCaption = "Import";
constexpr const char* kServicesWithoutPids =
    "Import services without PIDs (the receiver finds them by their service id)";
constexpr const char* kIncludeDvbS2 = "Include DVB-S2 transponders and their programs";
constexpr const char* kNameEncoding = "Character set of the names:";
constexpr const char* kDetectEncoding = "detect";
constexpr const char* kChooseSatellitesCaption = "Choose satellites";
constexpr const char* kFilterPlaceholder = "Filter";
// Position, name, DVB-S and DVB-S2 transponders.
constexpr const char* kSatelliteRow = "%1  %2  (%3 DVB-S / %4 DVB-S2)";
constexpr const char* kScanPositionCaption = "Satellite position";
constexpr const char* kScanPositionPrompt = "Orbital position of the scan table (e.g. 13.0E):";

// Units written after the fields that carry one.
constexpr const char* kUnitKhz = "kHz";
constexpr const char* kUnitMhz = "MHz";
constexpr const char* kUnitKiloSymbols = "kS/s";
constexpr const char* kUnitDegrees = "\u00B0";
// The service id as the list shows it, beside its decimal field.
constexpr const char* kServiceIdHex = "hex %1";

}  // namespace tivane::dialog_texts
