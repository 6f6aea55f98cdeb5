// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Check list...: the check's findings in a dialog, a finding's record shown in the list,
// and Fix: the repairs that lose nothing the person made, as one step.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "db/ListCheck.h"

namespace tivane {

class CommandRegistry;
class CommandWindow;

class CheckCommands {
  Q_DECLARE_TR_FUNCTIONS(CheckCommands)

 public:
  // How the window shows a record of a list (its table and row).
  using ShowRecord = std::function<void(CheckedList list, int row)>;

  CheckCommands(CommandWindow& window, ShowRecord show);
  // Registers this group's commands with their enable rules.
  void RegisterCommands(CommandRegistry& commands);

  // Checks the data and shows the findings; the person may show one or fix the list, which then
  // says what it changed.
  void CheckList();

 private:
  CommandWindow& m_window;
  ShowRecord m_show;
};

}  // namespace tivane
