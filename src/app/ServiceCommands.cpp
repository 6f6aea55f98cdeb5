// The service commands on the window's database: the SatcoDX import, the developer exports,
// Make Default and the dish calculator.
#include <QDir>

#include "app/MainDialog.h"
#include "app/NavigationTree.h"
#include "dialogs/DishCalculatorDialog.h"
#include "export/DevExports.h"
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
  RunDevExport(m_db, key, QDir::currentPath().toStdString(), m_clock);
  RebuildTree();
}

void MainDialog::OnMakeDefault() {}

void MainDialog::OnCalculateElevation() {
  if (m_isTransferring) return;
  DishCalculatorDialog dialog(&m_db.Satellites(), *m_reporter, this);
  dialog.exec();
}

}  // namespace tivane
