// The receiver transfers, the COM port choice, Make Default and the SatcoDX import. They come
// with the serial link and the exports; until then they do nothing.
#include "app/MainDialog.h"

namespace tivane {

void MainDialog::OnToDvb() {}
void MainDialog::OnFromDvb() {}
void MainDialog::OnUpgradeSw() {}
void MainDialog::OnCancelTransfer() {}
void MainDialog::OnSelectComPort() {}
void MainDialog::OnMakeDefault() {}
void MainDialog::OnImportSdx() {}

}  // namespace tivane
