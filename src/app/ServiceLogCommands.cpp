// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceLogCommands.h"

#include <QFileInfo>

#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "dialogs/ServiceLogDialog.h"
#include "files/ServiceLog.h"

namespace tivane {

// Shows the transfer log in a dialog and, once that has closed, hands the file chosen there to the
// window's open function. An unreadable log or a vanished file ends in a warning instead.
ServiceLogCommands::ServiceLogCommands(CommandWindow& window, OpenFile open)
    : m_window(window), m_open(std::move(open)) {}

void ServiceLogCommands::RegisterCommands(CommandRegistry& commands) {
  // RunCommand records a file it opens as the newest recent file.
  commands.Add(kCmdServiceLog, [this] { ShowLog(); });
}

void ServiceLogCommands::ShowLog() {
  Reporter& reporter = m_window.Report();
  const std::string path = DefaultServiceLogPath();
  ServiceLogContents contents;
  std::string why;
  if (!ReadServiceLog(path, contents, &why)) {
    reporter.Message(why, Icon::Warning, Buttons::Ok);
    return;
  }
  ServiceLogDialog dialog(std::move(contents), QString::fromStdString(path),
                          m_window.DialogParent());
  m_window.OpenDialog(dialog);
  const std::optional<std::string>& chosen = dialog.ChosenFile();
  // The log may be read during a transfer, but opening a file would replace the window's data, so
  // that choice is dropped while one runs.
  if (!chosen || m_window.IsTransferring()) return;
  // isFile() is false for a folder as well, so a folder now at that path gets the same message.
  if (!QFileInfo(QString::fromStdString(*chosen)).isFile()) {
    reporter.Message(tr("%1 is no longer there.").arg(QString::fromStdString(*chosen)).toStdString(),
                     Icon::Warning, Buttons::Ok);
    return;
  }
  m_open(*chosen);
}

}  // namespace tivane
