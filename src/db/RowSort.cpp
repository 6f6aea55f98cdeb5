// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/RowSort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <type_traits>

#include "db/NameFolding.h"

namespace tivane {
namespace {

// Stable-sorts the records of `rows` by `keyOf(record)` and writes them back into the rows'
// places with `replace(node, record)`.
template <typename Node, typename KeyFn, typename ReplaceFn>
bool SortInPlace(const std::vector<Node>& rows, KeyFn keyOf, ReplaceFn replace) {
  using Key = decltype(keyOf(*rows.front()));
  // Keys are computed once per row before the sort, so a costly key such as a folded name is not
  // rebuilt for each comparison; keys[i] belongs to rows[i].
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (const Node& node : rows) keys.push_back(keyOf(*node));
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorting indices instead of records leaves in order[i] the old index of the record that belongs
  // in place i: keys 30, 10, 20 give 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  // Rows with equal keys keep rising indices in a stable sort, so a rising order means that
  // nothing moves, even with duplicate keys.
  if (std::is_sorted(order.begin(), order.end())) return false;
  // The records are copied out before the first replace, because a place may be overwritten before
  // its record is needed: with order 1, 2, 0, place 0 is written first, yet place 2 still needs
  // the old record of row 0.
  std::vector<typename std::decay_t<decltype(*rows.front())>> records;
  records.reserve(rows.size());
  for (size_t index : order) records.push_back(*rows[index]);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (order[i] != i) replace(rows[i], records[i]);
  }
  return true;
}

// Where a program's transponder sorts: satellite position in the list, then the frequency.
// Programs whose transponder is missing sort last.
std::vector<std::pair<int, int64_t>> TransponderPlaces(const ChannelDatabase& db) {
  std::array<int, 256> satPosition;
  satPosition.fill(INT32_MAX);
  int position = 0;
  for (const SatelliteRecord& s : db.Satellites()) {
    // When several satellites share a SatID, the first in the list gives the position; INT32_MAX
    // marks an id that no satellite has used yet.
    if (satPosition[s.SatID()] == INT32_MAX) satPosition[s.SatID()] = position;
    ++position;
  }
  std::vector<std::pair<int, int64_t>> places(65536, {INT32_MAX, INT64_MAX});
  // Walking backwards lets the first of several transponders with the same TpID write last and so
  // win. A transponder without a satellite gets INT32_MAX as its position but keeps its frequency,
  // which puts it ahead of programs with no transponder at all.
  for (auto it = db.Transponders().rbegin(); it != db.Transponders().rend(); ++it) {
    places[it->TpID()] = {satPosition[it->SatID()], static_cast<int32_t>(it->Freq())};
  }
  return places;
}

}  // namespace

bool SortPrograms(ChannelDatabase& db, ProgramListKind kind, const std::vector<ProgramNode>& rows,
                  ProgramSortKey key) {
  if (rows.size() < 2) return false;
  const auto replace = [&db, kind](ProgramNode n, const ProgramRecord& r) {
    db.Replace(kind, n, r);
  };
  bool moved = false;
  switch (key) {
    case ProgramSortKey::Name:
      moved = SortInPlace(
          rows, [](const ProgramRecord& p) { return FoldedName(p.ProgName()); }, replace);
      break;
    case ProgramSortKey::ServiceId:
      moved = SortInPlace(
          rows, [](const ProgramRecord& p) { return p.ServiceID(); }, replace);
      break;
    case ProgramSortKey::Transponder: {
      // The table is built once for the whole sort, and the key function refers to it, so it must
      // live until SortInPlace returns.
      const std::vector<std::pair<int, int64_t>> places = TransponderPlaces(db);
      moved = SortInPlace(
          rows, [&places](const ProgramRecord& p) { return places[p.TpID()]; }, replace);
      break;
    }
  }
  if (moved) db.SetModified(true);
  return moved;
}

bool SortTranspondersByFrequency(ChannelDatabase& db, const std::vector<TransponderNode>& rows) {
  if (rows.size() < 2) return false;
  const bool moved = SortInPlace(
      rows, [](const TransponderRecord& t) { return static_cast<int32_t>(t.Freq()); },
      [&db](TransponderNode n, const TransponderRecord& r) { db.Replace(n, r); });
  if (moved) db.SetModified(true);
  return moved;
}

bool SortSatellitesByPosition(ChannelDatabase& db, const std::vector<SatelliteNode>& rows) {
  if (rows.size() < 2) return false;
  const bool moved = SortInPlace(
      rows,
      [](const SatelliteRecord& s) {
        const int angle = s.Angle();
        // Negating west makes one rising scale: 30.0 W becomes -300 and sorts before 19.2 E at
        // 192.
        return s.Direction() == 1 ? -angle : angle;  // 1: west
      },
      [&db](SatelliteNode n, const SatelliteRecord& r) { db.Replace(n, r); });
  if (moved) db.SetModified(true);
  return moved;
}

}  // namespace tivane
