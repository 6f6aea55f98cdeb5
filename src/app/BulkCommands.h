// SPDX-License-Identifier: GPL-3.0-or-later
// The list's context menu with its bulk changes (Lock, Skip, scrambled, the favourite groups) and
// Edit > Find duplicates.
#pragma once

#include <QObject>

#include "app/CommandTable.h"
#include "app/EditCommands.h"

class QMenu;

namespace tivane {

class CommandRegistry;
class HistoryCommands;

class BulkCommands : public QObject {
  Q_OBJECT

 public:
  // Opens the list's context menu on a right click.
  BulkCommands(CommandWindow& window, const EditViews& views, HistoryCommands& history);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Runs one of the bulk commands (kCmdLock ... kCmdFavouriteEnd - 1) on the selected programs.
  void Apply(int commandId);
  // Selects every duplicate of the shown programs or transponders but the first of each group.
  void FindDuplicates();
  // The list's context menu as it shows for the current table (owned by the caller).
  QMenu* BuildListMenu(QWidget* parent);

  static bool IsBulkCommand(int commandId) {
    return commandId >= kCmdLock && commandId < kCmdFavouriteEnd;
  }

 signals:
  // An entry of a context menu asks for a command; the window runs it.
  void CommandRequested(int id);

 private:
  void AddEntry(QMenu* menu, int id, const QString& text);

  CommandWindow& m_window;
  EditViews m_views;
  HistoryCommands& m_history;
};

}  // namespace tivane
