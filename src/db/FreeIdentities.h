// SPDX-License-Identifier: GPL-3.0-or-later
// The identities that no record uses, handed out smallest first: every place that gives new or
// appended records an identity takes it from here.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tivane {

class ChannelDatabase;

class FreeIdentities {
 public:
  // Every identity below `limit` is free.
  explicit FreeIdentities(size_t limit) : m_used(limit, false) {}

  // Marks `id` as used; an identity at or above the limit is not handed out anyway.
  void Use(size_t id) {
    if (id < m_used.size()) m_used[id] = true;
  }
  bool IsUsed(size_t id) const { return id < m_used.size() && m_used[id]; }
  // The smallest free identity, now used; nothing when none is left.
  std::optional<size_t> Take();

 private:
  std::vector<bool> m_used;
  size_t m_next = 0;  // no identity below it is free: the used ones only grow
};

// The satellite and transponder identities below `limit` that `db`'s records leave free.
FreeIdentities FreeSatelliteIds(const ChannelDatabase& db, size_t limit);
FreeIdentities FreeTransponderIds(const ChannelDatabase& db, size_t limit);

}  // namespace tivane
