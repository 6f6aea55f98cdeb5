// SPDX-License-Identifier: GPL-3.0-or-later
// One flag set or cleared on many programs at once (the list's context menu).
#pragma once

#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

struct BulkChange {
  enum class Field { Lock, Skip, Scrambled, Favourite } field = Field::Lock;
  int group = 1;  // favourite group 1-8, for Field::Favourite
  bool on = true;
};

// Sets or clears the field on every program of `rows`; returns how many records changed (when
// any did, Modified is set).
int ApplyBulkChange(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& rows,
                    BulkChange change);

}  // namespace tivane
