// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/EditHistory.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tivane {
namespace {

// Keeps undo and redo steps as differences against m_current, a private copy of the lists. Commit
// compares the live database with that copy, stores what gives the old state back and brings the
// copy up to date. Undo and Redo both go through Swap, which exchanges a step's content with the
// copy and the live lists, so one step works in both directions. This relies on the live lists
// matching the copy, so an edit must be committed before either is called. Steps below m_index can
// be undone, those from it on redone.
constexpr ProgramListKind kProgramKinds[2] = {ProgramListKind::Tv, ProgramListKind::Radio};

// The node at `index` of `list`, walking from the nearer end.
template <typename List>
typename List::const_iterator NodeAt(const List& list, size_t index) {
  if (index <= list.size() / 2) return std::next(list.begin(), static_cast<long>(index));
  return std::prev(list.end(), static_cast<long>(list.size() - index));
}

// When `now` holds the records of `before` in another order, the order that gives `before` from
// `now` (before[j] == now[order[j]]); empty otherwise. Equal records keep their sequence.
template <typename Record>
std::vector<uint16_t> ReorderingOf(const std::vector<Record>& before,
                                   const std::vector<Record>& now) {
  // Positions are stored in 16 bits, so up to 65536 records (0 to 65535) can be ordered. An empty
  // result makes the caller keep whole records instead.
  if (before.size() != now.size() || now.size() > UINT16_MAX + size_t{1}) return {};
  auto bytesOf = [](const Record& r) {
    return std::string_view(reinterpret_cast<const char*>(r.Bytes().data()), r.Bytes().size());
  };
  // Where each record stands in `now`, the positions of equal records in sequence.
  std::unordered_map<std::string_view, std::vector<uint16_t>> positions;
  positions.reserve(now.size());
  // Filled from the end so that pop_back below hands out the lowest position first. With `now` as
  // A B A and `before` as A A B, the order is 0, 2, 1.
  for (size_t i = now.size(); i-- > 0;) {
    positions[bytesOf(now[i])].push_back(static_cast<uint16_t>(i));
  }
  std::vector<uint16_t> order;
  order.reserve(before.size());
  for (const Record& record : before) {
    const auto found = positions.find(bytesOf(record));
    // A record that is absent, or used up because `before` has more copies of it, means this is no
    // mere reordering.
    if (found == positions.end() || found->second.empty()) return {};
    order.push_back(found->second.back());
    found->second.pop_back();
  }
  return order;
}

std::vector<uint16_t> Inverse(const std::vector<uint16_t>& order) {
  std::vector<uint16_t> inverse(order.size());
  // For example, the order 2, 0, 1 has the inverse 1, 2, 0.
  for (size_t j = 0; j < order.size(); ++j) inverse[order[j]] = static_cast<uint16_t>(j);
  return inverse;
}

// Compares `list` with `copy`: when they differ, the patch keeps what gives the differing
// stretch of `copy` back (its order, or its records), and `copy` takes that stretch of `list`
// in its place.
template <typename Patch, typename List, typename Record>
bool TakeChange(const List& list, std::vector<Record>& copy, Patch& patch) {
  const size_t size = list.size();
  const size_t copySize = copy.size();
  size_t first = 0;
  auto it = list.begin();
  // Skips the common start and leaves `it` on the first live record that differs, where the
  // changed stretch begins.
  while (first < size && first < copySize && *it == copy[first]) {
    ++it;
    ++first;
  }
  if (first == size && first == copySize) return false;
  size_t tail = 0;
  // Both bounds stop the common end from running into the common start. When A A becomes A A A,
  // the start already covers both old records, so the tail stays 0 and the stretch is one added
  // record.
  for (auto back = list.rbegin();
       tail < size - first && tail < copySize - first && *back == copy[copySize - 1 - tail];
       ++back) {
    ++tail;
  }
  patch.changed = true;
  patch.first = first;
  // The end is kept as a distance from the back because a swap can change the stretch's length,
  // while the records before and after it stay the same in number.
  patch.keptTail = tail;
  const auto copyFirst = copy.begin() + static_cast<long>(first);
  const auto copyLast = copy.end() - static_cast<long>(tail);
  std::vector<Record> before(copyFirst, copyLast);
  std::vector<Record> changed(it, std::next(it, static_cast<long>(size - first - tail)));
  // A sort or move then costs two bytes a record instead of the record itself.
  patch.order = ReorderingOf(before, changed);
  // Only one of `order` and `other` is filled, and an empty order means the records count. After a
  // pure insertion both are empty, which is why `changed` is a flag of its own.
  if (patch.order.empty()) patch.other = std::move(before);
  // erase() returns the place of the gap, so the new stretch goes in exactly there.
  copy.insert(copy.erase(copyFirst, copyLast), changed.begin(), changed.end());
  return true;
}

// Puts the patch's stretch of `copy` and of the live list in the order the patch keeps, and
// makes the patch keep the order that gives the stretch back. The list's nodes are moved, not
// made afresh.
template <typename Patch, typename List, typename Record, typename MoveBefore>
void Reorder(Patch& patch, std::vector<Record>& copy, const List& list, MoveBefore moveBefore) {
  const auto copyFirst = copy.begin() + static_cast<long>(patch.first);
  // A separate copy is needed because the loop below overwrites these slots while still reading
  // from them.
  std::vector<Record> current(copyFirst, copyFirst + static_cast<long>(patch.order.size()));
  std::vector<typename List::const_iterator> nodes;
  nodes.reserve(current.size());
  auto node = NodeAt(list, patch.first);
  // All nodes are collected before the first is moved, since afterwards walking the list would no
  // longer follow the old order.
  for (size_t i = 0; i < current.size(); ++i, ++node) nodes.push_back(node);
  const auto end = node;  // the first node after the stretch
  for (size_t j = 0; j < patch.order.size(); ++j) {
    copyFirst[static_cast<long>(j)] = current[patch.order[j]];
    // Each node goes right before `end`, behind those already moved. X Y Z with the order 2, 0, 1
    // becomes X Y Z, then Y Z X, then Z X Y.
    moveBefore(nodes[patch.order[j]], end);
  }
  patch.order = Inverse(patch.order);
}

// Swaps the patch's stretch with the one in `copy` and writes the result into the live list:
// `remove(node)` drops a node, `insertBefore(record, node)` adds one, `moveBefore(node, node)`
// moves one.
template <typename Patch, typename List, typename Record, typename Remove, typename InsertBefore,
          typename MoveBefore>
void SwapStretch(Patch& patch, std::vector<Record>& copy, const List& list, Remove remove,
                 InsertBefore insertBefore, MoveBefore moveBefore) {
  if (!patch.changed) return;
  if (!patch.order.empty()) return Reorder(patch, copy, list, moveBefore);
  const auto copyFirst = copy.begin() + static_cast<long>(patch.first);
  const auto copyLast = copy.end() - static_cast<long>(patch.keptTail);
  // These are the records now in place. Their number says how many live nodes to drop, and they
  // become the patch's content for the way back.
  std::vector<Record> replaced(copyFirst, copyLast);
  copy.insert(copy.erase(copyFirst, copyLast), patch.other.begin(), patch.other.end());

  auto node = NodeAt(list, patch.first);
  for (size_t i = 0; i < replaced.size(); ++i) {
    // The successor is taken first because `node` cannot be used once it is removed.
    const auto next = std::next(node);
    remove(node);
    node = next;
  }
  // `node` is now the first one after the stretch, or the list's end, so inserting before it in
  // turn keeps the records in sequence.
  for (const Record& record : patch.other) insertBefore(record, node);
  patch.other = std::move(replaced);
}

template <typename List, typename Record>
bool StartsWith(const List& list, const std::vector<Record>& copy) {
  // The size must be tested first, as this form of std::equal reads as many list elements as
  // `copy` has without looking for the list's end.
  return list.size() >= copy.size() && std::equal(copy.begin(), copy.end(), list.begin());
}

template <typename Record>
size_t BytesOf(const std::vector<Record>& records) {
  // Counts the capacity, which is the memory held, rather than the records in use.
  return records.capacity() * sizeof(Record);
}

template <typename Patch>
size_t BytesOfPatch(const Patch& patch) {
  return BytesOf(patch.other) + BytesOf(patch.order);
}

}  // namespace

void EditHistory::Reset(const ChannelDatabase& db) {
  m_current.satellites.assign(db.Satellites().begin(), db.Satellites().end());
  m_current.transponders.assign(db.Transponders().begin(), db.Transponders().end());
  for (int k = 0; k < 2; ++k) {
    const ProgramList& list = db.Programs(kProgramKinds[k]);
    m_current.programs[k].assign(list.begin(), list.end());
  }
  m_current.unlinkedImage = db.UnlinkedImage();
  m_steps.clear();
  m_index = 0;
  // A database that is already modified matches no saved state, so no index may count as saved and
  // undoing everything still leaves it marked modified.
  m_savedIndex = db.Modified() ? kNoIndex : 0;
}

bool EditHistory::Commit(const ChannelDatabase& db, std::string name, ViewSelection before,
                         ViewSelection after) {
  Step step;
  bool changed = TakeChange(db.Satellites(), m_current.satellites, step.satellites);
  // `|=` evaluates its right side even when a change was already found. A short-circuiting ||
  // would leave the later lists of the copy out of date.
  changed |= TakeChange(db.Transponders(), m_current.transponders, step.transponders);
  for (int k = 0; k < 2; ++k) {
    changed |= TakeChange(db.Programs(kProgramKinds[k]), m_current.programs[k], step.programs[k]);
  }
  // Has to be compared before the next line overwrites the copy's value.
  step.unlinkedChanged = db.UnlinkedImage() != m_current.unlinkedImage;
  m_current.unlinkedImage = db.UnlinkedImage();
  if (!changed && !step.unlinkedChanged) return false;

  step.name = std::move(name);
  step.before = std::move(before);
  step.after = std::move(after);
  // A new edit after an undo discards the steps that could have been redone.
  m_steps.erase(m_steps.begin() + static_cast<long>(m_index), m_steps.end());
  // If the saved state lay among those, it can no longer be reached. Saved at 3 and undone back to
  // 1, a new commit leaves no saved index.
  if (m_savedIndex != kNoIndex && m_savedIndex > m_index) m_savedIndex = kNoIndex;
  m_steps.push_back(std::move(step));
  ++m_index;
  if (m_steps.size() > m_depth) {
    m_steps.pop_front();
    --m_index;
    // Dropping the oldest step moves all indexes down by one. A saved state at 0 lay before that
    // step and is gone for good.
    if (m_savedIndex != kNoIndex) m_savedIndex = m_savedIndex == 0 ? kNoIndex : m_savedIndex - 1;
  }
  return true;
}

bool EditHistory::ExtendsCurrent(const ChannelDatabase& db) const {
  // True when each live list starts with the copy's records, so rows added at the end are allowed
  // and any other edit is not.
  return StartsWith(db.Satellites(), m_current.satellites) &&
         StartsWith(db.Transponders(), m_current.transponders) &&
         StartsWith(db.Programs(kProgramKinds[0]), m_current.programs[0]) &&
         StartsWith(db.Programs(kProgramKinds[1]), m_current.programs[1]);
}

bool EditHistory::Holds(const ChannelDatabase& db) const {
  // A matching start together with equal counts means the lists are the same.
  return ExtendsCurrent(db) &&
         db.SatelliteCount() == static_cast<int>(m_current.satellites.size()) &&
         db.TransponderCount() == static_cast<int>(m_current.transponders.size()) &&
         db.TvCount() == static_cast<int>(m_current.programs[0].size()) &&
         db.RadioCount() == static_cast<int>(m_current.programs[1].size()) &&
         db.UnlinkedImage() == m_current.unlinkedImage;
}

std::string EditHistory::UndoName() const {
  return CanUndo() ? m_steps[m_index - 1].name : std::string();
}

std::string EditHistory::RedoName() const {
  return CanRedo() ? m_steps[m_index].name : std::string();
}

std::optional<ViewSelection> EditHistory::Undo(ChannelDatabase& db) {
  if (!CanUndo()) return std::nullopt;
  // The index goes down first because the step to undo is the one just below it. Redo swaps first
  // and then goes up.
  --m_index;
  Swap(m_steps[m_index], db);
  // Compares positions, not contents, so coming back to the saved index clears the modified mark
  // from either direction.
  db.SetModified(m_index != m_savedIndex);
  return m_steps[m_index].before;
}

std::optional<ViewSelection> EditHistory::Redo(ChannelDatabase& db) {
  if (!CanRedo()) return std::nullopt;
  Swap(m_steps[m_index], db);
  ++m_index;
  db.SetModified(m_index != m_savedIndex);
  return m_steps[m_index - 1].after;
}

void EditHistory::Swap(Step& step, ChannelDatabase& db) {
  // Set for satellites and transponders only; a step that touches nothing but programs leaves it
  // false.
  m_lastChangedTree = step.satellites.changed || step.transponders.changed;
  SwapStretch(
      step.satellites, m_current.satellites, db.Satellites(),
      [&db](SatelliteNode node) { db.Remove(node); },
      [&db](const SatelliteRecord& r, SatelliteNode at) {
        // A record is added at the end of the list and then moved to its place in the stretch.
        db.MoveBefore(db.AppendSatellite(r), at);
      },
      [&db](SatelliteNode node, SatelliteNode at) { db.MoveBefore(node, at); });
  SwapStretch(
      step.transponders, m_current.transponders, db.Transponders(),
      [&db](TransponderNode node) { db.Remove(node); },
      [&db](const TransponderRecord& r, TransponderNode at) {
        db.MoveBefore(db.AppendTransponder(r), at);
      },
      [&db](TransponderNode node, TransponderNode at) { db.MoveBefore(node, at); });
  for (int k = 0; k < 2; ++k) {
    const ProgramListKind kind = kProgramKinds[k];
    SwapStretch(
        step.programs[k], m_current.programs[k], db.Programs(kind),
        [&db, kind](ProgramNode node) { db.Remove(kind, node); },
        [&db, kind](const ProgramRecord& r, ProgramNode at) {
          db.MoveBefore(kind, db.AppendProgram(kind, r), at);
        },
        [&db, kind](ProgramNode node, ProgramNode at) { db.MoveBefore(kind, node, at); });
  }
  if (step.unlinkedChanged) {
    // A yes/no value needs no stored old state: flipping it undoes the change, and flipping it
    // again redoes it.
    m_current.unlinkedImage = !m_current.unlinkedImage;
    db.SetUnlinkedImage(m_current.unlinkedImage);
  }
}

size_t EditHistory::MemoryBytes() const {
  size_t bytes = BytesOf(m_current.satellites) + BytesOf(m_current.transponders) +
                 BytesOf(m_current.programs[0]) + BytesOf(m_current.programs[1]);
  for (const Step& step : m_steps) {
    // Adds the heap memory behind each step to the step's own size. The tree paths and row lists
    // are counted as int elements.
    bytes += sizeof(Step) + step.name.capacity() + BytesOfPatch(step.satellites) +
             BytesOfPatch(step.transponders) + BytesOfPatch(step.programs[0]) +
             BytesOfPatch(step.programs[1]) +
             (step.before.treePath.capacity() + step.before.rows.capacity() +
              step.after.treePath.capacity() + step.after.rows.capacity()) *
                 sizeof(int);
  }
  return bytes;
}

}  // namespace tivane
