// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the dialogs show: validation messages, refusals, titles, labels and list items.
#pragma once

#include <QtGlobal>

namespace tivane::dialog_texts {

// Holds the wording of the dialogs as constants, apart from the code that shows it.
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools under
// the context "Tivane"; the lookup happens where a constant is passed to Tr. The English text is
// itself the key of that lookup, so changing a literal here also means changing its entry in the
// translations. Markers such as %1 are filled after the lookup, so a translation has to keep them
// but may move them. Literals without the macro are not collected for translation.
constexpr char kIntegerBetween[] =
    QT_TRANSLATE_NOOP("Tivane", "Please enter an integer between %1 and %2.");
// ReadNumber fills %1 with the lower limit and %2 with the upper one, both of which are allowed
// values. For limits of 0 and 180 the user reads "between 0 and 180".
constexpr char kNumberBetween[] =
    QT_TRANSLATE_NOOP("Tivane", "Please enter a number between %1 and %2.");
// ReadInteger shows this for text that is no number and also for a number beyond 32 bits, such as
// 5000000000, before it looks at the field's own range.
constexpr char kInteger[] = QT_TRANSLATE_NOOP("Tivane", "Please enter an integer.");
// Shown by ReadNumber when the text does not parse at all; a number outside the limits gets
// kNumberBetween instead.
constexpr char kNumber[] = QT_TRANSLATE_NOOP("Tivane", "Please enter a number.");
constexpr char kSatNameError[] = QT_TRANSLATE_NOOP("Tivane", "Err: Sat Name.");
constexpr char kPasswordError[] = QT_TRANSLATE_NOOP("Tivane", "Password Error!");

// Compare with file and Restore backup.
constexpr char kCompareCaption[] = QT_TRANSLATE_NOOP("Tivane", "Compare with %1");
constexpr char kShowInList[] = QT_TRANSLATE_NOOP("Tivane", "Show in list");
constexpr char kRestoreCaption[] = QT_TRANSLATE_NOOP("Tivane", "Restore backup of %1");
constexpr char kRestoreButton[] = QT_TRANSLATE_NOOP("Tivane", "Restore");
constexpr char kNoBackups[] = QT_TRANSLATE_NOOP("Tivane", "There is no backup of %1 in %2.");
// Six column titles share one string with '|' between them. A translation has to keep the five
// bars and the order, as a title is tied to its column only by its place.
constexpr char kBackupColumns[] =
    QT_TRANSLATE_NOOP("Tivane", "Time|Size|Satellites|Transponders|Programs|File");
// Restore backup: every copy kept instead of the current file's; a receiver's image by its port.
constexpr char kAllBackups[] = QT_TRANSLATE_NOOP("Tivane", "&All backups");
constexpr char kReceiverCopy[] = QT_TRANSLATE_NOOP("Tivane", "receiver on %1");

// A name edit holding a character that the name's character set cannot hold.
constexpr const char* kNameCharacterSet = QT_TRANSLATE_NOOP(
    "Tivane", "The name holds a character that its character set cannot show on the receiver.");

// The import's options and its satellite chooser.
constexpr const char* kImportOptionsCaption = QT_TRANSLATE_NOOP("Tivane", "Import");
constexpr const char* kServicesWithoutPids = QT_TRANSLATE_NOOP(
    "Tivane", "Import services without PIDs (the receiver finds them by their service id)");
constexpr const char* kIncludeDvbS2 =
    QT_TRANSLATE_NOOP("Tivane", "Include DVB-S2 transponders and their programs");
constexpr const char* kNameEncoding = QT_TRANSLATE_NOOP("Tivane", "Character set of the names:");
constexpr const char* kDetectEncoding = QT_TRANSLATE_NOOP("Tivane", "detect");
constexpr const char* kChooseSatellitesCaption = QT_TRANSLATE_NOOP("Tivane", "Choose satellites");
constexpr const char* kFilterPlaceholder = QT_TRANSLATE_NOOP("Tivane", "Filter");
// Position, name, DVB-S and DVB-S2 transponders.
constexpr const char* kSatelliteRow = QT_TRANSLATE_NOOP("Tivane", "%1  %2  (%3 DVB-S / %4 DVB-S2)");
// This and the next text use different mnemonics, Alt+A and Alt+N, so that each button can be
// reached by its own key.
constexpr const char* kSelectAllSatellites = QT_TRANSLATE_NOOP("Tivane", "Select &all");
constexpr const char* kSelectNoSatellites = QT_TRANSLATE_NOOP("Tivane", "Select &none");
constexpr const char* kScanPositionCaption = QT_TRANSLATE_NOOP("Tivane", "Satellite position");
// The example shows the expected form: degrees with one decimal and the letter of the hemisphere.
constexpr const char* kScanPositionPrompt =
    QT_TRANSLATE_NOOP("Tivane", "Orbital position of the scan table (e.g. 13.0E):");
// An answer to kScanPositionPrompt that is no position; %s is the answer. The question follows again.
constexpr const char* kNotAnOrbitalPosition = QT_TRANSLATE_NOOP(
    "Tivane", "\"%s\" is not an orbital position: enter one such as 13.0E or 30.0W.");

// Shared buttons.
constexpr char kOk[] = QT_TRANSLATE_NOOP("Tivane", "OK");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("Tivane", "Cancel");

// Satellite dialog.
constexpr char kSatelliteTitle[] = QT_TRANSLATE_NOOP("Tivane", "Satellite");
constexpr char kSatelliteGroup[] = QT_TRANSLATE_NOOP("Tivane", "Sat");
constexpr char kSatelliteIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "Satellite ID");
constexpr char kSatelliteNameLabel[] = QT_TRANSLATE_NOOP("Tivane", "Name");
constexpr char kLnbFreqLowLabel[] = QT_TRANSLATE_NOOP("Tivane", "LNBFreqLow");
constexpr char kLnbFreqHighLabel[] = QT_TRANSLATE_NOOP("Tivane", "LNBFreqHigh");
constexpr char kAngleLabel[] = QT_TRANSLATE_NOOP("Tivane", "Angle");
constexpr char kDirectionLabel[] = QT_TRANSLATE_NOOP("Tivane", "Direction");
constexpr char kLnbTypeLabel[] = QT_TRANSLATE_NOOP("Tivane", "Lnb Type");
constexpr char kTone22kLabel[] = QT_TRANSLATE_NOOP("Tivane", "22kHz");
constexpr char kDiSEqCModeLabel[] = QT_TRANSLATE_NOOP("Tivane", "DiSEqC Mode");
constexpr char kDiSEqC10Label[] = QT_TRANSLATE_NOOP("Tivane", "DiSEqC1.0");
constexpr char kDiSEqC11Label[] = QT_TRANSLATE_NOOP("Tivane", "DiSEqC1.1");
constexpr char kTranspondersCountLabel[] = QT_TRANSLATE_NOOP("Tivane", "Transponders");
constexpr char kTvCountLabel[] = QT_TRANSLATE_NOOP("Tivane", "Tv Chls");
constexpr char kRadioCountLabel[] = QT_TRANSLATE_NOOP("Tivane", "Radio Chls");

// Transponder dialog.
constexpr char kTransponderTitle[] = QT_TRANSLATE_NOOP("Tivane", "Transponder");
constexpr char kTransponderGroup[] = QT_TRANSLATE_NOOP("Tivane", "TP");
constexpr char kTpIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "TP ID");
constexpr char kTpFrequencyLabel[] = QT_TRANSLATE_NOOP("Tivane", "TP Frequency");
constexpr char kSymbolRateLabel[] = QT_TRANSLATE_NOOP("Tivane", "SymbolRate");
constexpr char kDerotFreqLabel[] = QT_TRANSLATE_NOOP("Tivane", "Derot Freq");
constexpr char kPunctureRateLabel[] = QT_TRANSLATE_NOOP("Tivane", "PunctureRate");
constexpr char kTsIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "TransportStream ID");
constexpr char kNetIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "Network ID");
constexpr char kDerotSymbolRateLabel[] = QT_TRANSLATE_NOOP("Tivane", "Derot Symbol Rate");
constexpr char kPolarisationLabel[] = QT_TRANSLATE_NOOP("Tivane", "polarisation");
constexpr char kTunerOffsetLabel[] = QT_TRANSLATE_NOOP("Tivane", "Tuner Offerset");
constexpr char kInversionLabel[] = QT_TRANSLATE_NOOP("Tivane", "Inversion Status");
// The order is part of the meaning: in a list filled from this array "Positive" has index 0 and
// "Negative" index 1, and StoredIndex returns that index. Reordering the entries would change what
// a selection stands for.
constexpr const char* kTunerOffsetItems[] = {QT_TRANSLATE_NOOP("Tivane", "Positive"),
                                             QT_TRANSLATE_NOOP("Tivane", "Negative")};
// Here too the position counts: "Invalid" is 0, "NonInverted" 1 and "Inverted" 2. New entries
// belong at the end, so that the existing indexes stay as they are.
constexpr const char* kInversionItems[] = {QT_TRANSLATE_NOOP("Tivane", "Invalid"),
                                           QT_TRANSLATE_NOOP("Tivane", "NonInverted"),
                                           QT_TRANSLATE_NOOP("Tivane", "Inverted")};

// Program dialog.
constexpr char kProgramTitle[] = QT_TRANSLATE_NOOP("Tivane", "Program");
constexpr char kBasicGroup[] = QT_TRANSLATE_NOOP("Tivane", "Basic");
constexpr char kAdvancedGroup[] = QT_TRANSLATE_NOOP("Tivane", "Advanced Parameters");
constexpr char kChannelNameLabel[] = QT_TRANSLATE_NOOP("Tivane", "Channel Name");
constexpr char kServiceIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "Service ID");
constexpr char kVidPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "VidPid");
constexpr char kVideoTypeLabel[] = QT_TRANSLATE_NOOP("Tivane", "Video Type");
constexpr char kAudPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "AudPid");
constexpr char kAc3PidLabel[] = QT_TRANSLATE_NOOP("Tivane", "AC3Pid");
constexpr char kUseAc3[] = QT_TRANSLATE_NOOP("Tivane", "Use AC3");
constexpr char kPcrPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "PcrPid");
constexpr char kPmtPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "PmtPid");
constexpr char kSubtPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "Subt pid");
constexpr char kTtxPidLabel[] = QT_TRANSLATE_NOOP("Tivane", "TTX Pid");
constexpr char kSatIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "SAT ID");
// Same source text and context as kTpIdLabel, so both labels share one translation. A different
// wording for one of them needs a different source text.
constexpr char kProgramTpIdLabel[] = QT_TRANSLATE_NOOP("Tivane", "TP ID");
constexpr char kAudioModeLabel[] = QT_TRANSLATE_NOOP("Tivane", "Audio Mode");
constexpr char kSkipLabel[] = QT_TRANSLATE_NOOP("Tivane", "Skip");
constexpr char kLockLabel[] = QT_TRANSLATE_NOOP("Tivane", "Lock");
constexpr char kFreeCaLabel[] = QT_TRANSLATE_NOOP("Tivane", "FTA/Encrypt");
constexpr char kEncryptSystemLabel[] = QT_TRANSLATE_NOOP("Tivane", "Encrypt Sys");
constexpr char kEmmLabel[] = QT_TRANSLATE_NOOP("Tivane", "EMM");
constexpr char kEcmLabel[] = QT_TRANSLATE_NOOP("Tivane", "ECM");
constexpr char kFavouriteGroup[] = QT_TRANSLATE_NOOP("Tivane", "Favourite status");
// One text serves all eight favourites: filled with 3 it reads "Fav3".
constexpr char kFavourite[] = QT_TRANSLATE_NOOP("Tivane", "Fav%1");  // %1: 1 to 8

// About box (the version and the date come with the build).
constexpr char kAboutTitle[] = QT_TRANSLATE_NOOP("Tivane", "About Tool");
// The name is not marked for translation, so it reads the same in every language.
constexpr char kAboutName[] = "Tivane";
constexpr char kAboutVersion[] = QT_TRANSLATE_NOOP("Tivane", "Version");
constexpr char kAboutDate[] = QT_TRANSLATE_NOOP("Tivane", "Date");

// Password dialog.
constexpr char kPasswordTitle[] = QT_TRANSLATE_NOOP("Tivane", "Password please");

// COM port dialog.
constexpr char kComPortTitle[] = QT_TRANSLATE_NOOP("Tivane", "Select COM port");
constexpr char kNoPortChosen[] = QT_TRANSLATE_NOOP(
    "Tivane", "Please choose a COM port or enter a device path such as /dev/ttyUSB0.");

// Dish calculator (its title and table columns are the calculator's own texts).
constexpr char kLocalPositionGroup[] = QT_TRANSLATE_NOOP("Tivane", "Local Position");
// The calculator's longitude and latitude fields take no sign. The side is chosen in the box
// beside them with kEast and kWest or kNorth and kSouth.
constexpr char kLongitudeLabel[] = QT_TRANSLATE_NOOP("Tivane", "Longitude");
constexpr char kLatitudeLabel[] = QT_TRANSLATE_NOOP("Tivane", "Latitude");
constexpr char kSatelliteLongitudeGroup[] = QT_TRANSLATE_NOOP("Tivane", "Satellilte Longitude");
constexpr char kLongitudeAngleLabel[] = QT_TRANSLATE_NOOP("Tivane", "Longitude Angle");
constexpr char kResultsGroup[] = QT_TRANSLATE_NOOP("Tivane", "Results");
constexpr char kOrientationLabel[] = QT_TRANSLATE_NOOP("Tivane", "Orientation");
constexpr char kElevationLabel[] = QT_TRANSLATE_NOOP("Tivane", "Elevation");
constexpr char kImportSatelliteList[] = QT_TRANSLATE_NOOP("Tivane", "Import satellte list");
// Calculates for the one satellite longitude in the fields, while kUpdate recalculates the rows of
// the imported table.
constexpr char kCalculate[] = QT_TRANSLATE_NOOP("Tivane", "Calculate");
constexpr char kUpdate[] = QT_TRANSLATE_NOOP("Tivane", "Update");
// East is added to its box first and so has index 0, which the calculator reads as the positive
// side; the same holds for North.
constexpr char kEast[] = QT_TRANSLATE_NOOP("Tivane", "East");
constexpr char kWest[] = QT_TRANSLATE_NOOP("Tivane", "West");
constexpr char kNorth[] = QT_TRANSLATE_NOOP("Tivane", "North");
constexpr char kSouth[] = QT_TRANSLATE_NOOP("Tivane", "South");

// Units written after the fields that carry one.
constexpr const char* kUnitKhz = "kHz";
constexpr const char* kUnitMhz = "MHz";
constexpr const char* kUnitKiloSymbols = "kS/s";
// The degree sign lies outside ASCII and takes two bytes in UTF-8, C2 B0. AddRow therefore reads
// units with fromUtf8(); read as Latin-1 it would show two characters.
constexpr const char* kUnitDegrees = "\u00B0";
// The service id as the list shows it, beside its decimal field.
constexpr const char* kServiceIdHex = QT_TRANSLATE_NOOP("Tivane", "hex %1");

}  // namespace tivane::dialog_texts
