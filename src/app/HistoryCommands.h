// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo: every command that changes the data becomes one named step of the
// core's history, with the tab, tree item and rows it was made with.
#pragma once

#include <QList>
#include <string>

#include "db/EditHistory.h"
#include "session/CommandOutcome.h"

class QTabBar;
class QTableView;

namespace tivane {

class CommandRegistry;
class CommandWindow;
class NavigationTree;

class HistoryCommands {
 public:
  HistoryCommands(CommandWindow& window, QTabBar* tabs, NavigationTree* tree, QTableView* list);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Before a command runs: remembers the selection and what the step is called unless the
  // command names it (nothing: "other change").
  void Begin(const char* stepName);
  // Gives the step of the running command its name (instead of the one Begin chose).
  void NameStep(std::string name) { m_name = std::move(name); }
  // What the running command did (told by the command); a step unless told otherwise.
  void TellOutcome(CommandOutcome outcome) { m_outcome = outcome; }
  // What the running (or the last) command was told to have done.
  CommandOutcome Outcome() const { return m_outcome; }
  // After the command: its change of the data becomes a step; data a file replaced starts the
  // history afresh. What a save wrote is the unmodified state from then on.
  void End();
  // A change made outside a command becomes a step of that name.
  void Record(const std::string& name);
  // A drop moved the dragged rows (the list's drop notice, after the move).
  void RowsDropped(const QList<int>& draggedRows);
  // Data that came from outside the editor (a download): the history starts afresh.
  void StartAfresh();

  // Nothing while a transfer runs.
  void Undo();
  void Redo();
  // "Undo Delete 3 programs" or plain "Undo" when there is nothing to undo.
  std::string UndoText() const;
  std::string RedoText() const;
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  const EditHistory& History() const { return m_history; }

 private:
  ViewSelection Capture() const;
  void Restore(const ViewSelection& selection);

  CommandWindow& m_window;
  QTabBar* m_tabs;
  NavigationTree* m_tree;
  QTableView* m_list;
  EditHistory m_history;
  ViewSelection m_before;
  std::string m_name;
  CommandOutcome m_outcome = CommandOutcome::Changed;
};

}  // namespace tivane
