// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

#include "app/AppTexts.h"
#include "app/CommandRegistry.h"
#include "app/CommandTable.h"
#include "app/CommandWindow.h"
#include "app/ServiceTexts.h"
#include "dialogs/DishCalculatorDialog.h"
#include "dialogs/PasswordDialog.h"
#include "export/DevExports.h"
#include "export/MakeDefault.h"
#include "formats/FileFormats.h"
#include "session/ListImport.h"
#include "ui/Translation.h"

namespace tivane {

// Runs the commands that import into, export from or calculate with the window's database. The
// methods check for a running transfer themselves, so a direct call is refused like one from the
// menu. Those that may change the lists finish with a tree rebuild, which brings the window back
// in step with the records.
ServiceCommands::ServiceCommands(CommandWindow& window, Clock clock)
    : m_window(window), m_clock(std::move(clock)) {}

void ServiceCommands::ImportSdx() {
  if (m_window.IsTransferring()) return;
  Reporter& reporter = m_window.Report();
  const std::optional<std::vector<std::string>> files =
      reporter.ChooseOpenFiles(SdxCommandDialog());
  // A cancelled dialog and an empty choice both leave before the list is cleared, so the view
  // stays as it is.
  if (!files || files->empty()) return;
  // The import may clear the lists and lets the window repaint as it goes: the list must not
  // show rows whose records are gone.
  m_window.ClearList();
  // repaint() draws at once instead of waiting for the event loop, so the old rows are off the
  // screen before the import starts.
  m_window.DialogParent()->repaint();
  const ListImportOutcome outcome =
      ImportLists(m_window.Database(), SdxFormat(), SourcesOf(*files), {}, kSdxCommandRules,
                  reporter);
  if (outcome.cancelled) {
    m_window.ShowSelectedList();  // nothing changed: the list comes back as it was
    return;
  }
  m_window.RebuildTree();
}

void ServiceCommands::RegisterCommands(CommandRegistry& commands) {
  commands.Add(kCmdImportSdx, InServiceWhenIdle, [this] { ImportSdx(); }).step =
      app_texts::kStepImportSdx;
  // Make Default normalises the lists before writing them.
  commands.Add(kCmdMakeDefault, InServiceWhenIdle, [this] { MakeDefault(); }).step =
      app_texts::kStepRenumber;
  // Registered without an enable rule, so the transfer check inside CalculateElevation is what
  // refuses it.
  commands.Add(kCmdCalculateElevation, [this] { CalculateElevation(); });
}

void ServiceCommands::DevExport(DevExportKey key) {
  if (m_window.IsTransferring()) return;
  RunDevExport(m_window.Database(), key, QDir::currentPath().toStdString(), m_clock,
               m_window.Order());
  m_window.RebuildTree();
}

std::optional<std::string> ServiceCommands::ChooseFolder(const std::string& start) {
  if (m_chooseFolder) return m_chooseFolder(start);
  const QString chosen = QFileDialog::getExistingDirectory(
      m_window.DialogParent(), Tr(service_texts::kMakeDefaultFolderCaption),
      QString::fromStdString(start));
  // The Qt dialog reports a cancel as an empty string; callers get nothing instead of an empty
  // path.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

// The password comes first, then the folder; refusing either one ends the command before the
// database is touched.
void ServiceCommands::MakeDefault() {
  if (m_window.IsTransferring()) return;
  PasswordDialog password(m_window.Report(), m_window.DialogParent());
  if (m_window.OpenDialog(password) != QDialog::Accepted) return;
  const std::optional<std::string> folder = ChooseFolder(QDir::currentPath().toStdString());
  if (!folder) return;
  (void)ExportDefaultDatabase(m_window.Database(), *folder, m_clock, m_window.Report(),
                              m_window.Order());
  m_window.RebuildTree();  // the export normalised the lists
}

void ServiceCommands::CalculateElevation() {
  if (m_window.IsTransferring()) return;
  DishCalculatorDialog dialog(&m_window.Database().Satellites(), m_window.Report(),
                              m_window.DialogParent());
  m_window.OpenDialog(dialog);
}

}  // namespace tivane
