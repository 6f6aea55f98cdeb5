// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that keep a list from being lost: Restore backup, Compare with file, and the
// recovery copy of unsaved work with its question at the next start after a crash.
#pragma once

#include <functional>
#include <string>

#include "db/ListDiff.h"
#include "files/RecoveryStore.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;
class FileCommands;

class SafetyCommands {
 public:
  // How the window shows a difference of the current list (its table and row).
  using ShowDifference = std::function<void(const DiffEntry&)>;
  // The undo position a recovery copy records.
  using UndoPosition = std::function<int()>;
  // The label of the port the transfers use, whose receiver backups Restore backup offers.
  using PortLabel = std::function<std::string()>;

  SafetyCommands(CommandWindow& window, FileCommands& files, ShowDifference show,
                 std::string recoveryFolder = DefaultRecoveryFolder());
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  void SetUndoPosition(UndoPosition position) { m_undoPosition = std::move(position); }
  void SetPortLabel(PortLabel label) { m_portLabel = std::move(label); }

  // File > Restore backup...: the copies of the current file and the images kept of the
  // receiver on the transfers' port; the chosen one becomes the data.
  void RestoreBackup();
  // File > Compare with file...: what differs from another file, a difference shown on demand.
  void CompareWithFile();

  // At start: the work of an editor that ended without saving, restored when the person agrees;
  // true when it was.
  bool OfferRecoveredWork();
  // Writes the recovery copy when the data has unsaved changes the copy does not hold yet, and
  // removes it once everything is saved. The window calls it every second.
  void KeepRecoveryCopy();
  // The window closes cleanly: its copy goes.
  void EndCleanly();

  const RecoveryStore& Store() const { return m_store; }

 private:
  RecoveryData Snapshot() const;

  CommandWindow& m_window;
  FileCommands& m_files;
  ShowDifference m_show;
  UndoPosition m_undoPosition;
  PortLabel m_portLabel;
  RecoveryStore m_store;
  std::vector<uint8_t> m_lastCopy;  // what the store holds of this editor's own work
  bool m_copyFailureShown = false;
};

}  // namespace tivane
