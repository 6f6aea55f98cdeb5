// Adding the records of a loaded file to the database without mixing up their links.
#pragma once

#include "db/ChannelDatabase.h"

namespace tivane {

// Appends the satellites, transponders and programs of `from` to `into`. An identity (SatID,
// TpID) of `from` that `into` already uses is replaced by one that neither uses, in the records
// and in the links to them, so that each file's programs stay with their own transponders and
// satellites through the next normalisation. Identities that do not collide are kept.
void AppendRecords(const ChannelDatabase& from, ChannelDatabase& into);

}  // namespace tivane
