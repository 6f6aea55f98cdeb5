// SPDX-License-Identifier: GPL-3.0-or-later
// Adding the records of a loaded file to the database without mixing up their links.
#pragma once

#include "db/ChannelDatabase.h"

namespace tivane {

// How many records of each kind were left out.
struct LeftOutRecords {
  int satellites = 0;
  int transponders = 0;
  int programs = 0;

  LeftOutRecords& operator+=(const LeftOutRecords& other) {
    satellites += other.satellites;
    transponders += other.transponders;
    programs += other.programs;
    return *this;
  }
};

// Appends the satellites, transponders and programs of `from` to `into`. An identity (SatID,
// TpID) of `from` that `into` already uses is replaced by one that neither uses, in the records
// and in the links to them, so that each file's programs stay with their own transponders and
// satellites through the next normalisation. Identities that do not collide are kept. When no
// free identity is left, the record is left out with everything that links to it (a satellite
// with its transponders and programs, a transponder with its programs); what was left out is
// returned.
LeftOutRecords AppendRecords(const ChannelDatabase& from, ChannelDatabase& into);

}  // namespace tivane
