// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dialogs show: validation messages, refusals, titles, labels and list items.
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
constexpr char kBackupColumns[] = "Time|Size|Satellites|Transponders|Programs|File";
// Restore backup: every copy kept instead of the current file's; a receiver's image by its port.
constexpr char kAllBackups[] = "&All backups";
constexpr char kReceiverCopy[] = "receiver on %1";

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
constexpr const char* kSelectAllSatellites = "Select &all";
constexpr const char* kSelectNoSatellites = "Select &none";
constexpr const char* kScanPositionCaption = "Satellite position";
constexpr const char* kScanPositionPrompt = "Orbital position of the scan table (e.g. 13.0E):";
// An answer to kScanPositionPrompt that is no position; %s is the answer. The question follows again.
constexpr const char* kNotAnOrbitalPosition =
    "\"%s\" is not an orbital position: enter one such as 13.0E or 30.0W.";

// Shared buttons.
constexpr char kOk[] = "OK";
constexpr char kCancel[] = "Cancel";

// Satellite dialog.
constexpr char kSatelliteTitle[] = "Satellite";
constexpr char kSatelliteGroup[] = "Sat";
constexpr char kSatelliteIdLabel[] = "Satellite ID";
constexpr char kSatelliteNameLabel[] = "Name";
constexpr char kLnbFreqLowLabel[] = "LNBFreqLow";
constexpr char kLnbFreqHighLabel[] = "LNBFreqHigh";
constexpr char kAngleLabel[] = "Angle";
constexpr char kDirectionLabel[] = "Direction";
constexpr char kLnbTypeLabel[] = "Lnb Type";
constexpr char kTone22kLabel[] = "22kHz";
constexpr char kDiSEqCModeLabel[] = "DiSEqC Mode";
constexpr char kDiSEqC10Label[] = "DiSEqC1.0";
constexpr char kDiSEqC11Label[] = "DiSEqC1.1";
constexpr char kTranspondersCountLabel[] = "Transponders";
constexpr char kTvCountLabel[] = "Tv Chls";
constexpr char kRadioCountLabel[] = "Radio Chls";

// Transponder dialog.
constexpr char kTransponderTitle[] = "Transponder";
constexpr char kTransponderGroup[] = "TP";
constexpr char kTpIdLabel[] = "TP ID";
constexpr char kTpFrequencyLabel[] = "TP Frequency";
constexpr char kSymbolRateLabel[] = "SymbolRate";
constexpr char kDerotFreqLabel[] = "Derot Freq";
constexpr char kPunctureRateLabel[] = "PunctureRate";
constexpr char kTsIdLabel[] = "TransportStream ID";
constexpr char kNetIdLabel[] = "Network ID";
constexpr char kDerotSymbolRateLabel[] = "Derot Symbol Rate";
constexpr char kPolarisationLabel[] = "polarisation";
constexpr char kTunerOffsetLabel[] = "Tuner Offerset";
constexpr char kInversionLabel[] = "Inversion Status";
constexpr const char* kTunerOffsetItems[] = {"Positive", "Negative"};
constexpr const char* kInversionItems[] = {"Invalid", "NonInverted", "Inverted"};

// Program dialog.
constexpr char kProgramTitle[] = "Program";
constexpr char kBasicGroup[] = "Basic";
constexpr char kAdvancedGroup[] = "Advanced Parameters";
constexpr char kChannelNameLabel[] = "Channel Name";
constexpr char kServiceIdLabel[] = "Service ID";
constexpr char kVidPidLabel[] = "VidPid";
constexpr char kVideoTypeLabel[] = "Video Type";
constexpr char kAudPidLabel[] = "AudPid";
constexpr char kAc3PidLabel[] = "AC3Pid";
constexpr char kUseAc3[] = "Use AC3";
constexpr char kPcrPidLabel[] = "PcrPid";
constexpr char kPmtPidLabel[] = "PmtPid";
constexpr char kSubtPidLabel[] = "Subt pid";
constexpr char kTtxPidLabel[] = "TTX Pid";
constexpr char kSatIdLabel[] = "SAT ID";
constexpr char kProgramTpIdLabel[] = "TP ID";
constexpr char kAudioModeLabel[] = "Audio Mode";
constexpr char kSkipLabel[] = "Skip";
constexpr char kLockLabel[] = "Lock";
constexpr char kFreeCaLabel[] = "FTA/Encrypt";
constexpr char kEncryptSystemLabel[] = "Encrypt Sys";
constexpr char kEmmLabel[] = "EMM";
constexpr char kEcmLabel[] = "ECM";
constexpr char kFavouriteGroup[] = "Favourite status";
constexpr char kFavourite[] = "Fav%1";  // %1: 1 to 8

// About box (the version and the date come with the build).
constexpr char kAboutTitle[] = "About Tool";
constexpr char kAboutName[] = "Tivane";
constexpr char kAboutVersion[] = "Version";
constexpr char kAboutDate[] = "Date";

// Password dialog.
constexpr char kPasswordTitle[] = "Password please";

// COM port dialog.
constexpr char kComPortTitle[] = "Select COM port";
constexpr char kNoPortChosen[] =
    "Please choose a COM port or enter a device path such as /dev/ttyUSB0.";

// Dish calculator (its title and table columns are the calculator's own texts).
constexpr char kLocalPositionGroup[] = "Local Position";
constexpr char kLongitudeLabel[] = "Longitude";
constexpr char kLatitudeLabel[] = "Latitude";
constexpr char kSatelliteLongitudeGroup[] = "Satellilte Longitude";
constexpr char kLongitudeAngleLabel[] = "Longitude Angle";
constexpr char kResultsGroup[] = "Results";
constexpr char kOrientationLabel[] = "Orientation";
constexpr char kElevationLabel[] = "Elevation";
constexpr char kImportSatelliteList[] = "Import satellte list";
constexpr char kCalculate[] = "Calculate";
constexpr char kUpdate[] = "Update";
constexpr char kEast[] = "East";
constexpr char kWest[] = "West";
constexpr char kNorth[] = "North";
constexpr char kSouth[] = "South";

// Units written after the fields that carry one.
constexpr const char* kUnitKhz = "kHz";
constexpr const char* kUnitMhz = "MHz";
constexpr const char* kUnitKiloSymbols = "kS/s";
constexpr const char* kUnitDegrees = "\u00B0";
// The service id as the list shows it, beside its decimal field.
constexpr const char* kServiceIdHex = "hex %1";

}  // namespace tivane::dialog_texts
