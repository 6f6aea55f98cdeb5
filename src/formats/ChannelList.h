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
  std::string shortName;  // UTF-8, when the file gives one
  std::string provider;   // UTF-8, when the file gives one
  uint16_t serviceId = 0;
  uint16_t videoPid = kNoPid;  // kNoPid for a radio program
  uint16_t pcrPid = kNoPid;
  uint16_t audioPid = kNoPid;
  uint16_t ac3Pid = kNoPid;
  uint16_t teletextPid = kNoPid;
  bool scrambled = false;
  std::vector<uint16_t> caIds;   // CA system ids, when the file gives them
  uint16_t videoStreamType = 0;  // MPEG stream type (2 MPEG-2, 16 MPEG-4, 27 H.264); 0 not given
  bool radio = false;
};

struct ListTransponder {
  uint32_t frequency = 0;    // kHz
  uint32_t symbolRate = 0;   // kilosymbols per second
  uint8_t polarisation = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
  bool dvbS2 = false;
  uint16_t modulation = 0;  // VDR's numbers: 2 QPSK, 5 8PSK, 6 16APSK, 7 32APSK; 0 not given
  uint16_t rollOff = 0;     // hundredths: 35, 25, 20; 0 not given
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
  int impossibleTuning = 0;  // records whose frequency or symbol rate no satellite uses
};

// Downlink frequencies (kHz) and symbol rates (kS/s) a satellite transponder can have; a record
// outside them is skipped.
constexpr uint32_t kLowestFrequencyKHz = 2000000;
constexpr uint32_t kHighestFrequencyKHz = 13000000;
constexpr uint32_t kLowestSymbolRate = 100;
constexpr uint32_t kHighestSymbolRate = 70000;

constexpr bool IsPossibleTuning(uint64_t frequencyKHz, uint64_t symbolRate) {
  return frequencyKHz >= kLowestFrequencyKHz && frequencyKHz <= kHighestFrequencyKHz &&
         symbolRate >= kLowestSymbolRate && symbolRate <= kHighestSymbolRate;
}

// What a reader made of a file: the list, or why it could not be read.
struct ChannelListRead {
  bool ok = false;
  std::string error;  // what is wrong with the file, when not ok
  ChannelList list;
};

}  // namespace tivane
