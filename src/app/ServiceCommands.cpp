// The service mode's database commands: Make Default and the SatcoDX import.
#include "app/MainDialog.h"

namespace tivane {

void MainDialog::OnMakeDefault() {}
void MainDialog::OnImportSdx() {}

}  // namespace tivane
