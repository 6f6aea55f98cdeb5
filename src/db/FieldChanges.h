// SPDX-License-Identifier: GPL-3.0-or-later
// Which fields of two versions of a record differ, named and written as the list shows them.
#pragma once

#include <string>
#include <vector>

#include "db/ProgramRecord.h"
#include "db/SatelliteRecord.h"
#include "db/TransponderRecord.h"

namespace tivane {

struct FieldChange {
  std::string field;   // the list's column title, or "byte N" for bytes no column shows
  std::string before;  // UTF-8
  std::string after;
};

// Whether the identities (SatID, TpID) count as fields: a receiver's copy must keep them, while
// two lists that hold the same channels may number them differently.
enum class Identities { Compared, Ignored };

std::vector<FieldChange> ChangedFields(const SatelliteRecord& a, const SatelliteRecord& b,
                                       Identities identities);
std::vector<FieldChange> ChangedFields(const TransponderRecord& a, const TransponderRecord& b,
                                       Identities identities);
std::vector<FieldChange> ChangedFields(const ProgramRecord& a, const ProgramRecord& b,
                                       Identities identities);

// "11494 H": a transponder as a person names it.
std::string TransponderName(const TransponderRecord& r);

}  // namespace tivane
