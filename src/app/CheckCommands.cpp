// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CheckCommands.h"

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "db/ListRepair.h"
#include "dialogs/CheckListDialog.h"

namespace tivane {

CheckCommands::CheckCommands(CommandWindow& window, ShowRecord show)
    : m_window(window), m_show(std::move(show)) {}

void CheckCommands::RegisterCommands(CommandRegistry& commands) {
  commands.Add(kCmdCheckList, WhenIdle, [this] { CheckList(); });
}

void CheckCommands::CheckList() {
  if (m_window.IsTransferring()) return;
  ChannelDatabase& db = m_window.Database();
  const CheckReport report = tivane::CheckList(db);
  // What Fix would do, tried on a copy, so that the button says it before it is pressed.
  ChannelDatabase trial = db;
  const RepairResult preview = RepairList(trial);
  CheckListDialog dialog(report,
                         preview.Changed() ? QString::fromStdString(preview.Describe()) : QString(),
                         m_window.DialogParent());
  m_window.OpenDialog(dialog);
  switch (dialog.Chosen()) {
    case CheckListDialog::Choice::ShowFinding:
      m_show(dialog.ChosenFinding()->list, dialog.ChosenFinding()->row);
      return;
    case CheckListDialog::Choice::Fix: {
      const RepairResult result = RepairList(db);
      // The step names are the history's texts.
      m_window.NameStep(QCoreApplication::translate("HistoryCommands", "Fix list").toStdString());
      m_window.RebuildTree();  // the menus and the title are refreshed as the command ends
      m_window.Report().Message(result.Describe(), Icon::Info, Buttons::Ok);
      return;
    }
    case CheckListDialog::Choice::None:
      return;
  }
}

}  // namespace tivane
