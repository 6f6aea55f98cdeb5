// SPDX-License-Identifier: GPL-3.0-or-later
// What a channel list of another program says of a transponder or a program beyond what the
// receiver's records hold: delivery system, modulation, roll-off, CA system ids, the video stream
// type, short name and provider. Kept beside the database while it is in memory (a DBM file
// never holds it) and found again by content, so that an export in the same run writes it back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "db/ProgramRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

struct TransponderDetails {
  bool dvbS2 = false;
  uint16_t modulation = 0;  // VDR's numbers: 2 QPSK, 5 8PSK, 6 16APSK, 7 32APSK; 0 not given
  uint16_t rollOff = 0;     // hundredths: 35, 25, 20; 0 not given
};

struct ProgramDetails {
  std::vector<uint16_t> caIds;   // the CA system ids the list gave
  uint16_t videoStreamType = 0;  // MPEG stream type of the video (27 H.264, 36 HEVC); 0 not given
  std::string shortName;         // UTF-8
  std::string provider;          // UTF-8
};

class ListDetails {
 public:
  // Notes the details of the transponder at orbital position `position` (tenths of a degree).
  // A transponder once noted as DVB-S2 keeps those details: every line naming it shares one
  // carrier, also a DVB-S line that names it.
  void Note(int position, const TransponderRecord& transponder, const TransponderDetails& details);
  // The details of that transponder: noted for the same frequency, polarisation and symbol
  // rate, or else for the nearest same carrier (`SameCarrier`) at the position; or nothing.
  const TransponderDetails* Of(int position, const TransponderRecord& transponder) const;

  // Notes the details of a program on that transponder, as the record says it now.
  void Note(int position, const TransponderRecord& transponder, const ProgramRecord& program,
            const ProgramDetails& details);
  // The details of the program, while its service id, scrambling, CA systems and video type are
  // still what they were when noted; nothing otherwise.
  const ProgramDetails* Of(int position, const TransponderRecord& transponder,
                           const ProgramRecord& program) const;

  void Clear();

 private:
  using CarrierKey = std::tuple<int, uint32_t, uint32_t, uint32_t>;  // position, pol, freq, rate
  using ProgramKey = std::tuple<CarrierKey, uint16_t>;              // and service id
  struct NotedProgram {
    uint32_t recordSays;  // scrambling, CA systems and video type when noted
    ProgramDetails details;
  };

  static CarrierKey KeyOf(int position, const TransponderRecord& t);
  static uint32_t WhatTheRecordSays(const ProgramRecord& p);
  const CarrierKey* NoteOf(int position, const TransponderRecord& t) const;

  std::map<CarrierKey, TransponderDetails> m_transponders;
  std::map<ProgramKey, NotedProgram> m_programs;
};

}  // namespace tivane
