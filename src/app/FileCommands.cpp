// The File menu's commands and the close path, with their dialogs and prompts.
#include <QCloseEvent>

#include "app/MainDialog.h"

namespace tivane {

void MainDialog::OnOpenDbmFile() {}
void MainDialog::OnOpenBinFile() {}
void MainDialog::OnSave() {}
void MainDialog::OnSaveAs() {}
void MainDialog::OpenFileAtStart(const std::string&) {}

void MainDialog::OnSortTransponder() {
  if (m_isTransferring) return;
  m_db.SetSortTransponders(!m_db.SortTransponders());
  UpdateCommands();
}

bool MainDialog::ConfirmClose() { return true; }

}  // namespace tivane
