// SPDX-License-Identifier: GPL-3.0-or-later
// Putting records in order: Edit > Sort, the keyboard moves, Move to and Apply order from file.
// Moves run as drops onto the row the move chooses, so they follow the drop's rules.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/EditCommands.h"
#include "db/RowMoves.h"
#include "db/RowSort.h"
#include "db/SheetEdits.h"

namespace tivane {

class CommandRegistry;
class HistoryCommands;

class ArrangeCommands {
 public:
  // Asks for the position of Move to (1 to rowCount); nothing when cancelled.
  using PositionAsker = std::function<std::optional<int>(int current, int rowCount)>;
  // Asks what a CSV sheet's rows are taken for besides their order; nothing when cancelled.
  using TakeAsker = std::function<std::optional<SheetTake>()>;

  ArrangeCommands(CommandWindow& window, const EditViews& views, EditCommands& edits,
                  HistoryCommands& history);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  void SortPrograms(ProgramSortKey key);
  void SortTransponders();
  void SortSatellites();
  void Move(RowMove move);
  void MoveTo();
  void ApplyOrderFromFile();

  void SetPositionAsker(PositionAsker asker) { m_askPosition = std::move(asker); }
  void SetTakeAsker(TakeAsker asker) { m_askTake = std::move(asker); }

 private:
  bool CanArrange() const;
  // Shows the sorted table again with the same rows selected.
  void AfterSort(bool moved, const char* stepName, bool rebuildTree);
  // Runs the drops of a move of the selected `rows` as one named step.
  void RunDrops(const std::vector<RowDrop>& drops, const std::vector<int>& rows);
  // Apply order from a CSV sheet: its rows by identity, and what the person asks to take.
  void ApplySheet(std::string_view text);

  CommandWindow& m_window;
  EditViews m_views;
  EditCommands& m_edits;
  HistoryCommands& m_history;
  PositionAsker m_askPosition;
  TakeAsker m_askTake;
};

}  // namespace tivane
