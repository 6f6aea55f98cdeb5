// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/BulkChanges.h"

#include <cstdint>

namespace tivane {
namespace {

// Sets or clears one flag on a copy of each chosen program's record and writes the copy back only
// where it differs. The count therefore covers real changes, and Modified keeps its value when the
// flag was already as wanted everywhere.
ProgramRecord Changed(ProgramRecord record, BulkChange change) {
  const uint32_t value = change.on ? 1 : 0;
  switch (change.field) {
    case BulkChange::Field::Lock:
      record.SetLock(value);
      break;
    case BulkChange::Field::Skip:
      record.SetSkip(value);
      break;
    case BulkChange::Field::Scrambled:
      record.SetFreeCA(value);
      break;
    case BulkChange::Field::Favourite: {
      // Group 1 is bit 0 and group 8 is bit 7 (0x80); the mask keeps the shift within 0-7.
      const auto bit = static_cast<uint8_t>(1u << ((change.group - 1) & 7));
      record.SetFavourite(change.on ? record.Favourite() | bit : record.Favourite() & ~bit);
      break;
    }
  }
  return record;
}

}  // namespace

int ApplyBulkChange(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& rows,
                    BulkChange change) {
  int changed = 0;
  for (const ProgramNode& node : rows) {
    const ProgramRecord record = Changed(*node, change);
    if (record == *node) continue;
    db.Replace(kind, node, record);
    ++changed;
  }
  if (changed > 0) db.SetModified(true);
  return changed;
}

}  // namespace tivane
