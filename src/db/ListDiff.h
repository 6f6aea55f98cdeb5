// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between two channel lists: records added, removed, changed and moved, matched by
// what they are (orbital position; the same carrier by `MatchCarriers`; service id on the
// transponder) rather than by their identities.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"
#include "db/FieldChanges.h"

namespace tivane {

enum class DiffList { Satellites, Transponders, TvPrograms, RadioPrograms };
constexpr int kDiffListCount = 4;

struct DiffEntry {
  enum class Kind { Added, Removed, Changed, Moved };
  DiffList list = DiffList::Satellites;
  Kind kind = Kind::Changed;
  int rowA = -1;  // 0-based place in the first list, -1 for an added record
  int rowB = -1;  // 0-based place in the second list, -1 for a removed record
  std::string name;                  // the record as the text names it, in UTF-8
  std::vector<FieldChange> changes;  // Changed: the fields that differ
  std::string text;
};

struct DiffCounts {
  int added = 0;
  int removed = 0;
  int changed = 0;
  int moved = 0;
};

struct ListDiff {
  std::vector<DiffEntry> entries;
  std::array<DiffCounts, kDiffListCount> counts{};

  bool Same() const { return entries.empty(); }
  // The differences line by line and a count line per list; the counts alone when `brief`.
  std::string Report(bool brief) const;
};

ListDiff DiffLists(const ChannelDatabase& a, const ChannelDatabase& b);

}  // namespace tivane
