// SPDX-License-Identifier: GPL-3.0-or-later
// Names of coded record values, as the list views and the edit dialogs show them.
#pragma once

#include <cstdint>
#include <string>

namespace tivane {

// List-view texts, with their fall-backs for values outside the named range.
const char* DirectionText(uint32_t direction);          // "EAST" / "WEST"
const char* LnbTypeListText(uint32_t lnbType);          // "C Band" ... "Unicable"
const char* Tone22kText(uint32_t tone22k);              // "OFF" / "ON"
const char* DiSEqCModeListText(uint32_t mode);          // 6 and above: "Disable"
const char* DiSEqC12Text(uint32_t diseqc12);            // "Off" / "On"
const char* ReservedText(uint32_t reserved);            // always "off"
const char* PolarisationListText(uint32_t pol);         // "Hor", "Ver", "CirL", "CirR"
const char* AudioModeText(uint32_t mode);               // 3 shows "Stereo"
const char* FreeCAListText(uint32_t freeCa);            // "Free" / "Encrypt"
const char* SkipText(uint32_t skip);                    // "NO" / "YES"
const char* LockListText(uint32_t lock);                // "No" / "Yes"
const char* RadioText(uint32_t radio);                  // "No" / "Yes"
const char* CAdesText(uint32_t cades);                  // "All" / "video"
const char* VideoTypeListText(uint32_t type);           // 3-7 show "other"
const char* EncryptSystemListText(uint8_t systems);     // lowest set bit's name, "None" for 0
const char* TtxStatusText(uint16_t ttxPid);             // "OFF" when bit 0 is set
std::string FavouriteText(uint8_t favourite);           // eight digits, Fav1 first

// Dialog texts: the item lists of the edit dialogs' combo boxes, in value order.
const char* LnbTypeDialogText(uint32_t lnbType);        // ... "unicable"
const char* DiSEqCModeDialogText(uint32_t mode);        // 0-6, "USALS" for 6
const char* DiSEqC10PortText(uint32_t port);            // "A" ... "D"
std::string DiSEqC11PortText(uint32_t port);            // "P01" ... "P16"
const char* PolarisationDialogText(uint32_t pol);       // "Linear Horizontal" ...
const char* FreeCADialogText(uint32_t freeCa);          // "FTA" / "Encrypt"
const char* LockDialogText(uint32_t lock);              // "NO" / "YES"
const char* VideoTypeDialogText(uint32_t type);         // "mepg2", "mepg4", "H.264"
// The eight conditional-access names by bit, then "Other ca" (index 8) standing for 0.
const char* EncryptSystemDialogText(uint32_t index);

constexpr int kLnbTypeCount = 4;
constexpr int kDiSEqCModeDialogCount = 7;
constexpr int kPolarisationCount = 4;
constexpr int kAudioModeCount = 3;
constexpr int kVideoTypeDialogCount = 3;
constexpr int kEncryptSystemDialogCount = 9;

}  // namespace tivane
