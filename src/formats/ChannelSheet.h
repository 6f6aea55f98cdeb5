// SPDX-License-Identifier: GPL-3.0-or-later
// The channel list as a person reads it on paper or in a spreadsheet: one row a program in the
// user's order, with its transponder and satellite spelled out, and the satellites' settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

struct SheetProgram {
  ProgramListKind list = ProgramListKind::Tv;
  int number = 0;  // 1-based place in its list
  std::string name;       // UTF-8, read through the name's character set
  std::string satellite;  // UTF-8
  int position = 0;       // orbital position in tenths of a degree, west negative
  uint32_t frequencyMHz = 0;
  uint32_t frequencyKHz = 0;
  uint32_t polarisation = 0;
  uint32_t symbolRate = 0;  // kS/s
  uint16_t serviceId = 0;
  bool scrambled = false;
  bool lock = false;
  bool skip = false;
  uint8_t favourites = 0;  // bit 0 is group 1
  uint16_t videoPid = 0, audioPid = 0, pcrPid = 0, pmtPid = 0, ac3Pid = 0, teletextPid = 0;
};

struct SheetSatellite {
  std::string name;  // UTF-8
  int position = 0;
  std::string lnbType;
  uint32_t lnbLow = 0, lnbHigh = 0;
  std::string tone22k;
  std::string diseqc;  // mode and port, such as "DiSEqC 1.0 A"
  int transponders = 0;
};

// What goes on the sheet. `onlyTv` / `onlyRadio` restrict a list to those programs (the
// selection); their numbers stay their places in the whole list.
struct SheetChoice {
  bool tv = true;
  bool radio = true;
  bool satellites = true;
  std::optional<std::vector<ProgramNode>> onlyTv;
  std::optional<std::vector<ProgramNode>> onlyRadio;
};

struct ChannelSheet {
  std::vector<SheetProgram> tv;
  std::vector<SheetProgram> radio;
  std::vector<SheetSatellite> satellites;
  // The whole database's counts, for the heading.
  int satelliteCount = 0, transponderCount = 0, tvCount = 0, radioCount = 0;
};

// The sheet of `db`: programs whose transponder or satellite is missing are left out, as the
// list view leaves them out.
[[nodiscard]] ChannelSheet BuildChannelSheet(const ChannelDatabase& db, const SheetChoice& choice = {});

// "254 satellites, 3000 transponders, 3600 TV programs, 400 radio programs" (1 satellite, ...).
std::string SheetCountsText(const ChannelSheet& sheet);

// The favourite groups as "1 3 8" (empty for none).
std::string FavouriteGroupsText(uint8_t favourites);
// "11493 H" style frequency and polarisation letter (H, V, L, R).
std::string FrequencyText(const SheetProgram& program);
char PolarisationLetter(uint32_t polarisation);

}  // namespace tivane
