// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryCommands.h"

#include <QItemSelectionModel>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/ListSelection.h"
#include "app/NavigationTree.h"
#include "common/TextFormat.h"
#include "db/StepNames.h"

namespace tivane {
HistoryCommands::HistoryCommands(CommandWindow& window, QTabBar* tabs, NavigationTree* tree,
                                 QTableView* list)
    : m_window(window), m_tabs(tabs), m_tree(tree), m_list(list) {
  m_history.Reset(window.Database());
}

void HistoryCommands::RegisterCommands(CommandRegistry& commands) {
  constexpr EnabledWhen canUndo = [](const CommandState& state) {
    return state.canUndo && !state.transferring;
  };
  constexpr EnabledWhen canRedo = [](const CommandState& state) {
    return state.canRedo && !state.transferring;
  };
  // Undoing is no step of its own.
  commands.Add(kCmdUndo, canUndo, [this] { Undo(); }).recorded = false;
  commands.Add(kCmdRedo, canRedo, [this] { Redo(); }).recorded = false;
}

ViewSelection HistoryCommands::Capture() const {
  ViewSelection selection;
  selection.tab = m_window.ShownProgramList();
  selection.treePath = m_tree->SelectedPath();
  selection.rows = SelectedListRows(m_list);
  return selection;
}

void HistoryCommands::Restore(const ViewSelection& selection) {
  m_tabs->setCurrentIndex(selection.tab == ProgramListKind::Radio ? 1 : 0);
  // The tree's items refer to satellites and transponders: rebuilt only when those changed.
  if (m_history.LastStepChangedTree()) m_window.RebuildTree();
  m_window.RefreshCounts();  // a step of programs alone changes the counts too
  if (!m_tree->SelectPath(selection.treePath)) m_window.ShowSelectedList();
  SelectListRows(m_list, selection.rows);
}


void HistoryCommands::Record(const std::string& name) {
  const ViewSelection now = Capture();
  m_history.Commit(m_window.Database(), name, now, now);
}

void HistoryCommands::Begin(const char* stepName) {
  // A change that came some other way is a step of its own, not part of this command's.
  if (!m_history.Holds(m_window.Database())) Record(app_texts::kStepOtherChange);
  m_before = Capture();
  m_name = stepName ? stepName : app_texts::kStepOtherChange;
  m_outcome = CommandOutcome::Changed;
}

void HistoryCommands::End() {
  ChannelDatabase& db = m_window.Database();
  // A file that replaced the data is where undoing stops; one added to the data, or an import,
  // is a step like any other.
  if (m_outcome == CommandOutcome::Replaced) {
    StartAfresh();
  } else {
    m_history.Commit(db, m_name, m_before, Capture());
  }
  if (m_outcome == CommandOutcome::Saved) m_history.MarkSaved();
}

void HistoryCommands::RowsDropped(const QList<int>& draggedRows) {
  ViewSelection before = Capture();
  before.rows.assign(draggedRows.begin(), draggedRows.end());
  const std::string name = StepName(app_texts::kStepMove, static_cast<int>(before.rows.size()),
                                    ContextOf(m_tree->SelectedReference()));
  m_history.Commit(m_window.Database(), name, before, Capture());
}

void HistoryCommands::StartAfresh() { m_history.Reset(m_window.Database()); }

void HistoryCommands::Undo() {
  if (m_window.IsTransferring()) return;
  if (const std::optional<ViewSelection> selection = m_history.Undo(m_window.Database())) {
    Restore(*selection);
  }
}

void HistoryCommands::Redo() {
  if (m_window.IsTransferring()) return;
  if (const std::optional<ViewSelection> selection = m_history.Redo(m_window.Database())) {
    Restore(*selection);
  }
}

std::string HistoryCommands::UndoText() const {
  return CanUndo() ? FormatText(app_texts::kUndoStep, m_history.UndoName().c_str())
                   : app_texts::kUndo;
}

std::string HistoryCommands::RedoText() const {
  return CanRedo() ? FormatText(app_texts::kRedoStep, m_history.RedoName().c_str())
                   : app_texts::kRedo;
}

}  // namespace tivane
