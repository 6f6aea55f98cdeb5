// SPDX-License-Identifier: GPL-3.0-or-later
// A channel list read from an outside file, before it is merged into the database: satellites,
// their transponders and the services on them, in the units of the database records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tivane {

constexpr uint16_t kNoPid = 0x1FFF;

struct ListService {
  std::string name;  // as written in the file (its encoding is decided at the merge)
  uint16_t serviceId = 0;
  uint16_t videoPid = kNoPid;  // kNoPid for a radio program
  uint16_t pcrPid = kNoPid;
  uint16_t audioPid = kNoPid;
  uint16_t ac3Pid = kNoPid;
  uint16_t teletextPid = kNoPid;
  bool scrambled = false;
  bool radio = false;
};

struct ListTransponder {
  uint32_t frequency = 0;    // kHz
  uint32_t symbolRate = 0;   // kilosymbols per second
  uint8_t polarisation = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
  bool dvbS2 = false;
  uint16_t transportStreamId = 0;
  uint16_t networkId = 0;
  std::vector<ListService> services;
};

struct ListSatellite {
  int position = 0;  // tenths of a degree, east positive, west negative
  std::string name;
  std::vector<ListTransponder> transponders;
};

struct ChannelList {
  std::vector<ListSatellite> satellites;
  int recordsRead = 0;
  int otherServices = 0;  // records read but not for this program (other sources, types)
};

// What a reader made of a file: the list, or why it could not be read.
struct ChannelListRead {
  bool ok = false;
  std::string error;  // what is wrong with the file, when not ok
  ChannelList list;
};

}  // namespace tivane
