// The service commands on the window's database: the SatcoDX import, the developer exports,
// Make Default and the dish calculator.
#include <QDir>
#include <QFileDialog>

#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "app/ServiceTexts.h"
#include "dialogs/DishCalculatorDialog.h"
#include "dialogs/PasswordDialog.h"
#include "export/DevExports.h"
#include "export/MakeDefault.h"
#include "sdx/SdxImport.h"

namespace tivane {

void MainDialog::OnImportSdx() {
  if (m_isTransferring) return;
  const std::optional<std::vector<std::string>> files =
      m_reporter->ChooseOpenFiles(SdxOpenDialogSpec());
  if (!files || files->empty()) return;
  // The import may clear the lists and lets the window repaint as it goes: the list must not
  // show rows whose records are gone.
  ClearList();
  repaint();
  const SdxImportOutcome outcome = ImportSdxFiles(m_db, *files, *m_reporter);
  if (outcome.cancelled) {
    ShowListFor(m_tree->SelectedReference());  // nothing changed: the list comes back as it was
    return;
  }
  RebuildTree();
}

void MainDialog::OnDevExport(DevExportKey key) {
  if (m_isTransferring) return;
  RunDevExport(m_db, key, QDir::currentPath().toStdString(), m_clock, Order());
  RebuildTree();
}

void MainDialog::OnMakeDefault() {
  if (m_isTransferring) return;
  PasswordDialog password(*m_reporter, this);
  if (password.exec() != QDialog::Accepted) return;
  const std::string start = QDir::currentPath().toStdString();
  std::optional<std::string> folder;
  if (m_chooseFolder) {
    folder = m_chooseFolder(start);
  } else {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QString::fromLatin1(service_texts::kMakeDefaultFolderCaption),
        QString::fromStdString(start));
    if (!chosen.isEmpty()) folder = chosen.toStdString();
  }
  if (!folder) return;
  (void)ExportDefaultDatabase(m_db, *folder, m_clock, *m_reporter, Order());
  RebuildTree();  // the export normalised the lists
}

void MainDialog::OnCalculateElevation() {
  if (m_isTransferring) return;
  DishCalculatorDialog dialog(&m_db.Satellites(), *m_reporter, this);
  dialog.exec();
}

}  // namespace tivane
