// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's command groups may use of the window: the data, the person, the view state
// and the refreshes after a change. MainDialog implements it; each group gets only this.
#pragma once

#include <string>

#include "app/TreeReference.h"
#include "common/Reporter.h"
#include "db/ChannelDatabase.h"
#include "session/CommandOutcome.h"

class QDialog;
class QWidget;

namespace tivane {

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;

  virtual ChannelDatabase& Database() = 0;
  virtual Reporter& Report() = 0;
  // The parent of the dialogs a command opens.
  virtual QWidget* DialogParent() = 0;
  // Opens `dialog` modally as the person's next question and returns how it was closed
  // (QDialog::Accepted or Rejected); tests answer it there instead.
  virtual int OpenDialog(QDialog& dialog) = 0;
  // Where the file dialog `dialog` starts (the folder it showed last, else the working folder),
  // and the folder of the file chosen in it, remembered for it.
  virtual std::string DialogFolder(const char* dialog) const = 0;
  virtual void RememberFolder(const char* dialog, const std::string& chosenPath) = 0;

  virtual bool IsTransferring() const = 0;
  // Set by the transfer worker as it starts and ends; updates the toolbar and the menus.
  virtual void SetTransferring(bool on) = 0;
  // The program list the TV/Radio tabs show and the Sort Transponder choice.
  virtual ProgramListKind ShownProgramList() const = 0;
  virtual TransponderOrder Order() const = 0;

  // Rebuilds the tree, selecting the item referring to `toSelect` (default selection without),
  // and refreshes the counts.
  virtual void RebuildTree(const TreeReference& toSelect = {}) = 0;
  // Shows the table for the tree's selection again; ClearList shows none.
  virtual void ShowSelectedList() = 0;
  virtual void ClearList() = 0;
  // Writes the four counts into the status bar.
  virtual void RefreshCounts() = 0;
  // Takes the last job's text and bar off the status pane, as the next job starts or the data
  // changes (not while a transfer shows its progress there).
  virtual void ClearJobStatus() = 0;
  // Applies the enable rules to every menu entry.
  virtual void UpdateCommands() = 0;
  // Shows the current file and whether the data has unsaved changes in the title.
  virtual void UpdateTitle() = 0;
  // Applies the toolbar rules (transfer buttons, Open Bin, Cancel).
  virtual void UpdateTransferButtons() = 0;
  // A change of the data made outside the window's command path (an import from its menu)
  // becomes one undo step of that name.
  virtual void RecordStep(const std::string& name) = 0;
  // What the running command did to the data, for the history: a file that replaced the data
  // starts it afresh.
  virtual void TellOutcome(CommandOutcome outcome) = 0;
  // The name of the running command's step of the history ("Delete 3 programs").
  virtual void NameStep(std::string name) = 0;
};

}  // namespace tivane
