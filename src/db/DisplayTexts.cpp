// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/DisplayTexts.h"

#include <cstdio>

#include "common/Translatable.h"

namespace tivane {
namespace {

// Turns the coded numbers of a record into words, with one set of functions for the list views and
// one for the edit dialogs. Most look the value up in a constant table, so the order of a table's
// entries is the meaning of the codes. Values beyond a table are either masked into it or caught
// by a range test that gives a fall-back text. Most results point to constant strings that the
// caller must not free; the favourite digits and the DiSEqC 1.1 port are built anew as
// std::string.
const char* const kLnbTypeList[] = {"C Band", "Universl", "User", "Unicable"};
const char* const kLnbTypeDialog[] = {"C Band", "Universl", "User", "unicable"};
// Ends one entry before the dialog table, which adds "USALS" for mode 6. The bound in
// DiSEqCModeListText must stay equal to the number of entries here.
const char* const kDiSEqCModeList[] = {
    TIVANE_TR("Tivane", "Disable"), "DisEqC1.0", "DisEqC1.0/1.1", "ToneA", "ToneB", "DisEqc1.2"};
const char* const kDiSEqCModeDialog[] = {TIVANE_TR("Tivane", "Disable"),
                                         "DisEqc1.0",
                                         "DisEqc1.0/1.1",
                                         "ToneA",
                                         "ToneB",
                                         "DisEqc1.2",
                                         "USALS"};
const char* const kDiSEqC10Port[] = {"A", "B", "C", "D"};
const char* const kPolarisationList[] = {"Hor", "Ver", "CirL", "CirR"};
const char* const kPolarisationDialog[] = {
    TIVANE_TR("Tivane", "Linear Horizontal"), TIVANE_TR("Tivane", "Linear Vertical"),
    TIVANE_TR("Tivane", "Circular Left"), TIVANE_TR("Tivane", "Circular Right")};
// Has four entries because AudioModeText masks with 3, and the fourth makes value 3 read like
// value 0.
const char* const kAudioMode[] = {TIVANE_TR("Tivane", "Stereo"), TIVANE_TR("Tivane", "Left"),
                                  TIVANE_TR("Tivane", "Right"), TIVANE_TR("Tivane", "Stereo")};
const char* const kVideoTypeList[] = {"mepg2", "mepg4", "h.264", TIVANE_TR("Tivane", "other")};
const char* const kVideoTypeDialog[] = {"mepg2", "mepg4", "H.264"};
// The first eight stand at their bit numbers. The ninth has no bit and is reached only by the
// dialog's index 8.
const char* const kEncryptSystems[] = {
    "Viaccess",    "Irdeto",     "Nagravision",
    "Seca",        "Videoguard", "PowerVu",
    "Cryptoworks", "Conax",      TIVANE_TR("Tivane", "Other ca")};

}  // namespace

const char* DirectionText(uint32_t direction) {
  return direction ? TIVANE_TR("Tivane", "WEST") : TIVANE_TR("Tivane", "EAST");
}
// The mask keeps the index within the four entries by wrapping: 6 & 3 is 2, which shows "User".
const char* LnbTypeListText(uint32_t lnbType) { return kLnbTypeList[lnbType & 3]; }
const char* Tone22kText(uint32_t tone22k) {
  return tone22k ? TIVANE_TR("Tivane", "ON") : TIVANE_TR("Tivane", "OFF");
}
const char* DiSEqCModeListText(uint32_t mode) {
  return mode < 6 ? kDiSEqCModeList[mode] : TIVANE_TR("Tivane", "Disable");
}
const char* DiSEqC12Text(uint32_t diseqc12) {
  return diseqc12 ? TIVANE_TR("Tivane", "On") : TIVANE_TR("Tivane", "Off");
}
const char* ReservedText(uint32_t) { return TIVANE_TR("Tivane", "off"); }
const char* PolarisationListText(uint32_t pol) { return kPolarisationList[pol & 3]; }
const char* AudioModeText(uint32_t mode) { return kAudioMode[mode & 3]; }
const char* FreeCAListText(uint32_t freeCa) {
  return freeCa ? TIVANE_TR("Tivane", "Encrypt") : TIVANE_TR("Tivane", "Free");
}
const char* SkipText(uint32_t skip) {
  return skip ? TIVANE_TR("Tivane", "YES") : TIVANE_TR("Tivane", "NO");
}
const char* LockListText(uint32_t lock) {
  return lock ? TIVANE_TR("Tivane", "Yes") : TIVANE_TR("Tivane", "No");
}
const char* RadioText(uint32_t radio) {
  return radio ? TIVANE_TR("Tivane", "Yes") : TIVANE_TR("Tivane", "No");
}
const char* CAdesText(uint32_t cades) {
  return cades ? TIVANE_TR("Tivane", "video") : TIVANE_TR("Tivane", "All");
}
const char* VideoTypeListText(uint32_t type) {
  return type < 3 ? kVideoTypeList[type] : TIVANE_TR("Tivane", "other");
}

const char* EncryptSystemListText(uint8_t systems) {
  // Searches upwards and stops at the first set bit, so several systems show as one name: 0x0A has
  // bits 1 and 3 set and gives "Irdeto".
  for (int bit = 0; bit < 8; ++bit) {
    if (systems & (1u << bit)) return kEncryptSystems[bit];
  }
  return TIVANE_TR("Tivane", "None");
}

const char* TtxStatusText(uint16_t ttxPid) {
  // Only the lowest bit decides, so 0x1FFF reads "OFF" and 0x0100 reads "ON".
  return (ttxPid & 1) ? TIVANE_TR("Tivane", "OFF") : TIVANE_TR("Tivane", "ON");
}

std::string FavouriteText(uint8_t favourite) {
  std::string text(8, '0');
  for (int bit = 0; bit < 8; ++bit) {
    // Bit 0 is written to the leftmost place, the reverse of the usual binary notation: 0x05 gives
    // "10100000".
    if (favourite & (1u << bit)) text[bit] = '1';
  }
  return text;
}

const char* LnbTypeDialogText(uint32_t lnbType) { return kLnbTypeDialog[lnbType & 3]; }
const char* DiSEqCModeDialogText(uint32_t mode) {
  // An empty text marks a value past the last dialog item, where the list version would say
  // "Disable".
  return mode < 7 ? kDiSEqCModeDialog[mode] : "";
}
const char* DiSEqC10PortText(uint32_t port) { return kDiSEqC10Port[port & 3]; }

std::string DiSEqC11PortText(uint32_t port) {
  char text[8];
  // Ports count from 0 but show from 1, and the mask wraps them at 16: 0 gives "P01", 15 gives
  // "P16" and 16 gives "P01" again.
  std::snprintf(text, sizeof text, "P%02u", (port & 15) + 1);
  return text;
}

const char* PolarisationDialogText(uint32_t pol) { return kPolarisationDialog[pol & 3]; }
const char* FreeCADialogText(uint32_t freeCa) {
  return freeCa ? TIVANE_TR("Tivane", "Encrypt") : TIVANE_TR("Tivane", "FTA");
}
const char* LockDialogText(uint32_t lock) {
  return lock ? TIVANE_TR("Tivane", "YES") : TIVANE_TR("Tivane", "NO");
}
const char* VideoTypeDialogText(uint32_t type) { return type < 3 ? kVideoTypeDialog[type] : ""; }
const char* EncryptSystemDialogText(uint32_t index) {
  return index < 9 ? kEncryptSystems[index] : "";
}

}  // namespace tivane
