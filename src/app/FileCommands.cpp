// The File menu's commands and the close path: the window's side of the file commands, which
// keeps them out while a transfer runs and refreshes the views after them.
#include <QCloseEvent>

#include "app/MainDialog.h"
#include "app/ServiceTexts.h"
#include "app/TransferCommands.h"

namespace tivane {

void MainDialog::AfterFileCommand(CommandOutcome outcome) {
  if (outcome == CommandOutcome::Changed) RebuildTree();
  UpdateCommands();
}

void MainDialog::OnOpenDbmFile() {
  if (!m_isTransferring) AfterFileCommand(m_files->OpenDbmFile());
}

void MainDialog::OnOpenBinFile() {
  if (!m_isTransferring) AfterFileCommand(m_files->OpenBinFile());
}

void MainDialog::OpenFileAtStart(const std::string& path) {
  AfterFileCommand(m_files->OpenFile(path));
}

void MainDialog::OnSave() {
  if (!m_isTransferring) AfterFileCommand(m_files->Save());
}

void MainDialog::OnSaveAs() {
  if (!m_isTransferring) AfterFileCommand(m_files->SaveAs());
}

void MainDialog::OnSortTransponder() {
  if (m_isTransferring) return;
  m_files->SetSortTransponders(!m_files->SortTransponders());
  UpdateCommands();
}

void MainDialog::closeEvent(QCloseEvent* event) {
  // A running transfer goes on unless the person agrees to stop it; once stopped, its worker is
  // gone before the data can be released.
  if (m_isTransferring) {
    if (m_reporter->Message(service_texts::kStopTransferAndClose, Icon::Question,
                            Buttons::YesNo) != Answer::Yes) {
      event->ignore();
      return;
    }
    m_transfers->CancelAndWait();
  }
  if (m_closeConfirmed) {
    event->accept();
    return;
  }
  switch (m_files->DecideClose()) {
    case CloseDecision::Close:
      m_closeConfirmed = true;
      event->accept();
      return;
    case CloseDecision::StayOpen:
      break;
    case CloseDecision::StayOpenAfterSave:
      // The save tried on the way regrouped the programs, so the views start afresh.
      RebuildTree();
      break;
  }
  event->ignore();
}

}  // namespace tivane
