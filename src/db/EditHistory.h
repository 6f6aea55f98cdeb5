// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history of the editor's data: named steps that restore the four lists,
// the unsaved-changes state and the selection the step was made with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "db/ChannelDatabase.h"

namespace tivane {

// What was selected when a step was made, as plain values the window maps back to its items.
struct ViewSelection {
  ProgramListKind tab = ProgramListKind::Tv;
  std::vector<int> treePath;  // child index per tree level from the top; empty: nothing
  std::vector<int> rows;      // selected list rows, ascending

  friend bool operator==(const ViewSelection& a, const ViewSelection& b) {
    return a.tab == b.tab && a.treePath == b.treePath && a.rows == b.rows;
  }
};

class EditHistory {
 public:
  static constexpr size_t kDefaultDepth = 256;

  explicit EditHistory(size_t depth = kDefaultDepth) : m_depth(depth) {}

  // Forgets every step and starts from `db` (a new file, a replace or a download).
  void Reset(const ChannelDatabase& db);

  // Makes what changed in `db` since the last Reset, Commit, Undo or Redo one step. Every data
  // change must be committed before the next Undo or Redo. Returns false, recording nothing,
  // when the lists did not change.
  bool Commit(const ChannelDatabase& db, std::string name, ViewSelection before,
              ViewSelection after);

  // Whether each list of `db` starts with that list as the last Reset, Commit, Undo or Redo
  // left it (records were only added at the ends), as appending a file does.
  bool ExtendsCurrent(const ChannelDatabase& db) const;

  // Whether `db` holds exactly what the last Reset, Commit, Undo or Redo left.
  bool Holds(const ChannelDatabase& db) const;

  bool CanUndo() const { return m_index > 0; }
  bool CanRedo() const { return m_index < m_steps.size(); }
  // Names of the step Undo and Redo would take back or repeat; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // Takes back the last step; returns the selection from before it (nothing without a step).
  std::optional<ViewSelection> Undo(ChannelDatabase& db);
  // Repeats the step last taken back; returns the selection from after it.
  std::optional<ViewSelection> Redo(ChannelDatabase& db);

  // Whether the last Undo or Redo changed the satellites or the transponders (the lists the
  // navigation tree is built from).
  bool LastStepChangedTree() const { return m_lastChangedTree; }

  // The data as it is now has been saved: undoing or redoing back here clears Modified.
  void MarkSaved() { m_savedIndex = m_index; }

  size_t StepCount() const { return m_steps.size(); }
  // Bytes held by the history: its copy of the current data and the records of every step.
  size_t MemoryBytes() const;

 private:
  // A changed stretch of one list: records [first, size - keptTail) are swapped with the other
  // version's. A stretch whose records were only put in another order (a sort, a move) keeps
  // that order, 2 bytes a record: the other version's record j is this version's order[j].
  // Otherwise it keeps the other version's records.
  template <typename Record>
  struct ListPatch {
    bool changed = false;
    size_t first = 0;
    size_t keptTail = 0;
    std::vector<Record> other;
    std::vector<uint16_t> order;
  };
  struct Step {
    std::string name;
    ViewSelection before;
    ViewSelection after;
    ListPatch<SatelliteRecord> satellites;
    ListPatch<TransponderRecord> transponders;
    std::array<ListPatch<ProgramRecord>, 2> programs;  // TV, radio
    bool unlinkedChanged = false;
  };
  struct Lists {
    std::vector<SatelliteRecord> satellites;
    std::vector<TransponderRecord> transponders;
    std::array<std::vector<ProgramRecord>, 2> programs;
    bool unlinkedImage = false;
  };
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);

  void Swap(Step& step, ChannelDatabase& db);

  size_t m_depth;
  Lists m_current;  // the data as the last Reset, Commit, Undo or Redo left it
  std::deque<Step> m_steps;
  size_t m_index = 0;  // steps before it are done, those from it on are undone
  size_t m_savedIndex = 0;
  bool m_lastChangedTree = true;
};

}  // namespace tivane
